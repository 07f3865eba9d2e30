/*
 * Saves and restores the last server as one record of four fields: a number, a marker text, the id
 * and the server's text. Nothing in the file names the fields, so reader and writer must keep the
 * same order.
 */
#include "platform/FileHelper.h"

#include "DataInputStream.h"
#include "DataOutputStream.h"
#include "FileInputStream.h"
#include "FileOutputStream.h"
#include "engine/base/Log.h"
#include "platform/IFileManager.h"

namespace {
const char kFileName[] = "server.dat";
}

bool FileHelper::writeServerData(int nServerId, const std::string& strServer) {
    const std::string strPath = IFileManager::GetAllFilePathInDocument(kFileName);
    if (strPath.empty()) {
        return false;
    }
    FileOutputStream tFile(strPath);
    DataOutputStream tOut(&tFile);
    tOut.writeInt(1003);
    tOut.writeString("server zh_china");
    tOut.writeInt(nServerId);
    tOut.writeString(strServer);
    tOut.flush();
    tOut.close();
    return true;
}

bool FileHelper::readServerData(int& nServerId, std::string& strServer) {
    const std::string strPath = IFileManager::GetAllFilePathInDocument(kFileName);
    if (!IFileManager::IsFileExist(strPath.c_str())) {
        return false;
    }
    DataInputStream tIn(new FileInputStream(strPath), true);
    // The number and the marker are read only to get past them; their values are not compared.
    tIn.readInt();
    tIn.readString();
    const int nId = tIn.readInt();
    std::string strText = tIn.readString();
    // Asked before closing; a file cut short fails here, before the outputs are set.
    const bool bComplete = !tIn.isOverRead();
    tIn.close();
    if (!bComplete) {
        return false;
    }
    nServerId = nId;
    strServer = strText;
    return true;
}

std::string FileHelper::getServerId(const std::string& strText) {
    // Takes one character only: "s12" gives "2".
    const std::string strId = strText.empty() ? "" : strText.substr(strText.size() - 1);
    engine::log("ServerId = %s", strId.c_str());
    return strId;
}
