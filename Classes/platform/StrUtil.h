// Space trimming and splitting of byte texts.
#pragma once

#include <string>
#include <vector>

class StrUtil {
  public:
    // Remove leading, trailing or both kinds of ' ' in place.
    static void TrimSpaceL(std::string& strText);
    static void TrimSpaceR(std::string& strText);
    static void TrimSpace(std::string& strText);
    // Appends the fields between separators (an empty field as "") and the
    // part after the last separator when it is not empty; vOut is not cleared.
    static void Split(const std::string& strText, char cSeparator, std::vector<std::string>& vOut);
};
