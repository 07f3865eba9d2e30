#include "gameunit/Requirement.h"

#include "ByteArrayOutputStream.h"
#include "DataInputStream.h"
#include "DataOutputStream.h"
#include "engine/base/Clock.h"
#include "gameunit/GameItem.h"
#include "gameunit/assignRetained.h"
#include "qor/base/qorUtil.h"

namespace TOVRA {

namespace {

int wallSeconds() {
    int64_t seconds = 0;
    int64_t micros = 0;
    engine::Clock::getInstance().timeOfDay(seconds, micros);
    return static_cast<int>(seconds);
}

std::string utf8(const char* gbk) {
    return qorUtil::atu_rtStr(gbk);
}

}  // namespace

Requirement* Requirement::create() {
    Requirement* requirement = new Requirement();
    requirement->autorelease();
    return requirement;
}

Requirement::~Requirement() {
    assignRetained(m_pItem, static_cast<GameItem*>(nullptr));
}

void Requirement::makeItem(int makeId, int iconId, const std::string& name) {
    GameItem* item = GameItem::create();
    item->m_nMakeId = makeId;
    item->m_nIconId = iconId;
    item->m_strName = name;
    assignRetained(m_pItem, item);
}

bool Requirement::load(DataInputStream* in) {
    if (in == nullptr) return false;
    m_nId = in->readInt();
    m_cKind = in->readByte();
    m_cState = in->readByte();
    switch (m_cKind) {
        case 0:
            m_strText = in->readString();
            m_nMapId = in->readShort();
            m_nX = in->readShort();
            m_nY = in->readShort();
            m_strPlaceText = in->readString();
            break;
        case 1:
            m_strTargetName = in->readString();
            m_nDoneCount = in->readInt();
            m_nTargetCount = in->readInt();
            m_strPlaceText = in->readString();
            m_nMapId = in->readShort();
            m_nX = in->readShort();
            m_nY = in->readShort();
            m_nValueM = in->readInt();
            break;
        case 2:
        case 6: {
            const int makeId = in->readInt();
            const int iconId = in->readInt();
            const std::string name = in->readString();
            makeItem(makeId, iconId, name);
            m_nDoneCount = in->readInt();
            m_nTargetCount = in->readInt();
            m_strPlaceText = in->readString();
            m_nMapId = in->readShort();
            m_nX = in->readShort();
            m_nY = in->readShort();
            if (m_cKind == 2) {
                m_strTargetName = in->readString();
                m_nValueM = in->readInt();
            }
            break;
        }
        case 4:
            m_strActionText = in->readString();
            m_strTargetName = in->readString();
            m_nTargetId = in->readInt();
            m_nMapId = static_cast<short>(static_cast<uint32_t>(m_nTargetId) >> 16);
            m_strPlaceText = in->readString();
            m_nValueM = in->readInt();
            break;
        case 7:
            m_nDoneCount = in->readInt();
            m_nStartTime = wallSeconds();
            break;
        case 8:
            m_nCamp = in->readInt();
            switch (m_nCamp) {
                case 0:
                    m_strTargetName = utf8("人族玩家");
                    break;
                case 1:
                    m_strTargetName = utf8("魔族玩家");
                    break;
                case 4:
                    m_strTargetName = utf8("全部玩家");
                    break;
                default:
                    m_strTargetName = utf8("其他玩家");
                    break;
            }
            m_nDoneCount = in->readInt();
            m_nTargetCount = in->readInt();
            break;
        case 9:
            m_nTargetCount = in->readInt();
            m_strText = in->readString();
            break;
        case 10:
            in->readInt();
            m_strTargetName = in->readString();
            m_nDoneCount = in->readInt();
            m_nTargetCount = in->readInt();
            break;
        case 11:
        case 14:
        case 15:
        case 16:
            m_nDoneCount = in->readInt();
            m_nTargetCount = in->readInt();
            m_strTargetName = in->readString();
            break;
        case 12:
        case 13:
            m_nDoneCount = in->readShort();
            m_nTargetCount = in->readShort();
            m_strPlaceText = in->readString();
            m_nMapId = static_cast<short>(in->readInt() & 0xFFFF);
            m_nValueM = in->readInt();
            break;
        case 17:
            m_strTargetName = in->readString();
            m_nValueK = in->readInt();
            m_nTargetCount = in->readInt();
            m_nDoneCount = in->readInt();
            break;
        case 18:
            m_strTargetName = in->readString();
            m_nValueK = in->readInt();
            m_nTargetCount = in->readInt();
            m_nValueM = in->readInt();
            break;
        default:
            break;
    }
    return !in->isOverRead();
}

bool Requirement::load(SmartPointer<DataInputStream>& in) {
    return load(in.Ptr());
}

DynArray<signed char> Requirement::toByte() {
    ByteArrayOutputStream bytes;
    DataOutputStream out(&bytes);
    out.writeInt(m_nId);
    out.writeByte(m_cKind);
    out.writeByte(m_cState);
    const std::string itemName = m_pItem != nullptr ? m_pItem->m_strName.getStlString() : std::string();
    switch (m_cKind) {
        case 0:
            out.writeString(m_strText);
            out.writeShort(m_nMapId);
            out.writeShort(m_nX);
            out.writeShort(m_nY);
            out.writeString(m_strPlaceText);
            break;
        case 1:
            out.writeString(m_strTargetName);
            out.writeInt(m_nDoneCount);
            out.writeInt(m_nTargetCount);
            out.writeString(m_strPlaceText);
            out.writeShort(m_nMapId);
            out.writeShort(m_nX);
            out.writeShort(m_nY);
            out.writeInt(m_nValueM);
            break;
        case 2:
        case 6:
            out.writeInt(m_pItem != nullptr ? m_pItem->m_nMakeId : 0);
            out.writeInt(m_pItem != nullptr ? m_pItem->m_nIconId : 0);
            out.writeString(itemName);
            out.writeInt(m_nDoneCount);
            out.writeInt(m_nTargetCount);
            out.writeString(m_strPlaceText);
            out.writeShort(m_nMapId);
            out.writeShort(m_nX);
            out.writeShort(m_nY);
            if (m_cKind == 2) {
                out.writeString(m_strTargetName);
                out.writeInt(m_nValueM);
            }
            break;
        case 4:
            out.writeString(m_strActionText);
            out.writeString(m_strTargetName);
            out.writeInt(m_nTargetId);
            out.writeString(m_strPlaceText);
            out.writeInt(m_nValueM);
            break;
        case 7: {
            const int passed = getPassTime();
            out.writeInt(static_cast<int>(static_cast<int64_t>(m_nDoneCount) - passed));
            break;
        }
        case 8:
            out.writeInt(m_nCamp);
            out.writeInt(m_nDoneCount);
            out.writeInt(m_nTargetCount);
            break;
        case 9:
            out.writeInt(m_nTargetCount);
            out.writeString(m_strText);
            break;
        case 10:
            out.writeInt(0);
            out.writeString(m_strTargetName);
            out.writeInt(m_nDoneCount);
            out.writeInt(m_nTargetCount);
            break;
        case 11:
        case 14:
        case 15:
        case 16:
            out.writeInt(m_nDoneCount);
            out.writeInt(m_nTargetCount);
            out.writeString(m_strTargetName);
            break;
        case 12:
        case 13:
            out.writeShort(m_nDoneCount);
            out.writeShort(m_nTargetCount);
            out.writeString(m_strPlaceText);
            out.writeInt(static_cast<unsigned short>(m_nMapId));
            out.writeInt(m_nValueM);
            break;
        case 17:
            out.writeString(m_strTargetName);
            out.writeInt(m_nValueK);
            out.writeInt(m_nTargetCount);
            out.writeInt(m_nDoneCount);
            break;
        case 18:
            out.writeString(m_strTargetName);
            out.writeInt(m_nValueK);
            out.writeInt(m_nTargetCount);
            out.writeInt(m_nValueM);
            break;
        default:
            break;
    }
    return bytes.toByteArray();
}

std::string Requirement::countText() const {
    return " [" + qorUtil::intTostring(m_nDoneCount) + "/" + qorUtil::intTostring(m_nTargetCount) + "]";
}

std::string Requirement::getDesc() {
    const std::string done = m_cState == 3 ? utf8("(完成)") : std::string();
    switch (m_cKind) {
        case 0:
        case 9:
            return m_strText;
        case 1:
        case 8:
            return utf8("杀死 ") + m_strTargetName + countText() + done;
        case 2:
        case 6:
            return (m_pItem != nullptr ? m_pItem->m_strName.getStlString() : std::string()) + countText() +
                   done;
        case 4:
            return m_strActionText + " " + m_strTargetName + done;
        case 7: {
            const std::string left = getTimeString();
            return left.empty() ? utf8("完成") : left + utf8(" 后完成");
        }
        case 10:
            return utf8("通缉 ") + m_strTargetName + countText() + done;
        case 11:
        case 14:
        case 15:
        case 16:
        case 17:
        case 18:
            return m_nTargetCount > 0 ? m_strTargetName + countText() : m_strTargetName;
        case 12:
        case 13:
            return m_nTargetCount > 0 ? m_strPlaceText + countText() : m_strPlaceText;
        default:
            return std::string();
    }
}

std::string Requirement::getTimeString() {
    int64_t remaining = static_cast<int64_t>(m_nDoneCount) - getPassTime();
    if (remaining < 0) remaining = 0;
    const int64_t hours = remaining / 3600;
    const int64_t minutes = remaining / 60 - hours * 60;
    const int64_t seconds = remaining % 60;
    std::string text;
    if (hours > 0) text += std::to_string(hours) + utf8("小时");
    if (minutes > 0) text += std::to_string(minutes) + utf8("分");
    if (seconds > 0) text += std::to_string(seconds) + utf8("秒");
    return text;
}

int Requirement::getPassTime() const {
    if (m_cKind != 7) return -1;
    return static_cast<int>(static_cast<int64_t>(wallSeconds()) - m_nStartTime);
}

bool Requirement::checkTime() const {
    return static_cast<int64_t>(m_nDoneCount) - getPassTime() <= 0;
}

bool Requirement::isFinished() {
    if (m_cKind == 7 && checkTime()) m_cState = 3;
    return m_cState == 3;
}

}  // namespace TOVRA
