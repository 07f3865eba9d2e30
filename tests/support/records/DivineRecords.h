// Rows of the star-card divination records packed into the catalogue reply's
// byte array: one card, every field named with a default value.
#pragma once

#include <string>

#include "support/records/RecordWriter.h"

namespace records {

struct StarCardRecord {
    int camp = 1;
    int type = 1;
    int id = 3001;
    std::string name = u8"晨星";
    int imageId = 2305;
    int headId = 901;

    // Camp byte, type byte, id, name, image id, head id.
    Rows rows() const;
};

}  // namespace records
