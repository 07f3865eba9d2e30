// The private file "server.dat" in the document folder: the last server's
// id and text, big-endian.
#pragma once

#include <string>

class FileHelper {
  public:
    static bool writeServerData(int nServerId, const std::string& strServer);
    // False, outputs untouched, when the file does not exist or is damaged.
    static bool readServerData(int& nServerId, std::string& strServer);
    // The last character of the text ("" for an empty text).
    static std::string getServerId(const std::string& strText);
};
