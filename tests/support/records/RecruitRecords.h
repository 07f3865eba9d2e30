// Rows of the recruit screen's records packed into the mercenary replies'
// byte arrays: a recruit list entry (60/61), the detail record of one
// mercenary (60/8 behind its short and merId) and a gallery card (60/8 of the
// gallery), every field named with a default value.
#pragma once

#include <string>
#include <vector>

#include "support/records/RecordWriter.h"

namespace records {

struct RecruitEntry {
    int merId = 301;
    std::string name = u8"铁壁";
    std::string nameExtra = u8"<cFFCC00>★★</c>";
    int iconId = 5;
    std::string job = u8"骑士";
    int marked = 0;

    Rows rows() const;
};

// A count (short) and the entries.
Rows recruitList(const std::vector<RecruitEntry>& entries);

struct RecruitDetail {
    int aniId = 40;
    std::string skillName = u8"盾墙";
    std::string skillDesc = u8"受到的伤害降低30%";
    int skillIconId = -1;
    std::string intro = u8"来自北方要塞的老兵。";
    std::string condition1 = u8"角色等级达到10级";
    std::string condition2 = u8"完成主线任务";
    int materialItemId = 5001;
    int materialCount = 5;
    std::string materialName = u8"招募令";
    std::string attr1 = u8"生命 1200";
    std::string attr2 = u8"速度 80";
    std::string attr3 = u8"攻击 150";
    std::string attr4 = u8"防御 90";

    Rows rows() const;
};

// The detail reply's bytes: the unused short, the merId and the record.
Rows recruitDetailReply(int merId, const RecruitDetail& detail);

struct GalleryCard {
    int cardId = 401;
    int pictureId = 9201;
    std::string name = u8"铁壁";
    std::string job = u8"骑士";
    std::string specialName = u8"盾墙";
    std::string specialDesc = u8"受到的伤害降低30%";
    int specialIconId = 9202;
    std::string intro = u8"来自北方要塞的老兵。";
    std::string meet = u8"角色等级达到10级";
    std::string recruit = u8"拥有招募令5个";

    Rows rows() const;
};

// A count (short) and the cards.
Rows galleryCards(const std::vector<GalleryCard>& cards);

}  // namespace records
