#include "platform/WSysConfig.h"

#include <cstdlib>

#include "DataInputStream.h"
#include "DataOutputStream.h"
#include "FileInputStream.h"
#include "FileOutputStream.h"
#include "platform/IFileManager.h"

namespace {
const char kFileName[] = "wcf.wcf";
}

WSysConfig::WSysConfig() {
    init();
}

void WSysConfig::init() {
    m_strFirst = "1.0";
    m_strSecond = "1.0";
}

bool WSysConfig::SaveToFile() {
    const std::string strPath = IFileManager::GetAllFilePathInDocument(kFileName);
    if (strPath.empty()) {
        return false;
    }
    FileOutputStream tFile(strPath);
    DataOutputStream tOut(&tFile);
    tOut.writeInt(static_cast<int>(lrand48()));
    tOut.writeString(m_strFirst);
    tOut.writeInt(static_cast<int>(lrand48()));
    tOut.writeString(m_strSecond);
    tOut.writeInt(static_cast<int>(lrand48()));
    tOut.flush();
    tOut.close();
    return true;
}

void WSysConfig::LoadAllFromFile() {
    init();
    const std::string strPath = IFileManager::GetAllFilePathInDocument(kFileName);
    if (!IFileManager::IsFileExist(strPath.c_str())) {
        return;
    }
    DataInputStream tIn(new FileInputStream(strPath), true);
    tIn.readInt();
    std::string strFirst = tIn.readString();
    tIn.readInt();
    std::string strSecond = tIn.readString();
    tIn.readInt();
    // A short or damaged file keeps the defaults.
    if (!tIn.isOverRead()) {
        m_strFirst = strFirst;
        m_strSecond = strSecond;
    }
    tIn.close();
}
