#include "platform/StrUtil.h"

void StrUtil::TrimSpaceL(std::string& strText) {
    const size_t uFirst = strText.find_first_not_of(' ');
    strText.erase(0, uFirst == std::string::npos ? strText.size() : uFirst);
}

void StrUtil::TrimSpaceR(std::string& strText) {
    const size_t uLast = strText.find_last_not_of(' ');
    strText.erase(uLast == std::string::npos ? 0 : uLast + 1);
}

void StrUtil::TrimSpace(std::string& strText) {
    TrimSpaceR(strText);
    TrimSpaceL(strText);
}

void StrUtil::Split(const std::string& strText, char cSeparator, std::vector<std::string>& vOut) {
    size_t uStart = 0;
    for (size_t uPos = strText.find(cSeparator); uPos != std::string::npos;
         uPos = strText.find(cSeparator, uStart)) {
        vOut.push_back(strText.substr(uStart, uPos - uStart));
        uStart = uPos + 1;
    }
    if (uStart < strText.size()) {
        vOut.push_back(strText.substr(uStart));
    }
}
