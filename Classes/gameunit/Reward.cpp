#include "gameunit/Reward.h"

#include "ByteArrayOutputStream.h"
#include "DataInputStream.h"
#include "DataOutputStream.h"
#include "gameunit/GameItem.h"
#include "gameunit/assignRetained.h"
#include "qor/base/qorUtil.h"
#include "ui/klib/KChatJsonNode.h"

namespace TOVRA {

namespace {

std::string utf8(const char* gbk) {
    return qorUtil::atu_rtStr(gbk);
}

std::string number(int value) {
    return qorUtil::intTostring(value);
}

void addSprite(KSpineJson& array, const char* path) {
    array.addItem(KChatJsonNode::createSpriteJson(path, nullptr));
}

void addLabel(KSpineJson& array, const std::string& text) {
    array.addItem(KChatJsonNode::createLabelJson(text.c_str(), -1));
}

}  // namespace

Reward* Reward::create() {
    Reward* reward = new Reward();
    reward->autorelease();
    return reward;
}

Reward::~Reward() {
    assignRetained(m_pItem, static_cast<GameItem*>(nullptr));
}

bool Reward::load(DataInputStream* in) {
    if (in == nullptr) return false;
    m_cKind = in->readByte();
    switch (m_cKind) {
        case 1:
            m_nExperience = in->readInt();
            break;
        case 2:
        case 7:
            m_nAmount = in->readInt();
            break;
        case 3:
            m_nTrainingPoints = in->readInt();
            break;
        case 4:
            m_nFaith = in->readInt();
            break;
        case 5: {
            GameItem* item = GameItem::create();
            item->m_nMakeId = in->readInt();
            item->m_nIconId = in->readInt();
            item->m_strName = in->readUTF();
            assignRetained(m_pItem, item);
            m_nAmount = in->readInt();
            break;
        }
        case 6:
            m_nMercValueA = in->readInt();
            m_nMercValueB = in->readInt();
            m_strMercName = in->readString();
            break;
        case 8:
            m_nAmount = in->readInt();
            m_nRepExp = in->readInt();
            m_nGuildMoney = in->readInt();
            m_nPersonalMoney = in->readInt();
            break;
        default:
            break;
    }
    return !in->isOverRead();
}

bool Reward::load(SmartPointer<DataInputStream>& in) {
    return load(in.Ptr());
}

DynArray<signed char> Reward::toByte() {
    ByteArrayOutputStream bytes;
    DataOutputStream out(&bytes);
    out.writeByte(m_cKind);
    switch (m_cKind) {
        case 1:
            out.writeInt(m_nExperience);
            break;
        case 2:
        case 7:
            out.writeInt(m_nAmount);
            break;
        case 3:
            out.writeInt(m_nTrainingPoints);
            break;
        case 4:
            out.writeInt(m_nFaith);
            break;
        case 5:
            out.writeInt(m_pItem != nullptr ? m_pItem->m_nMakeId : 0);
            out.writeInt(m_pItem != nullptr ? m_pItem->m_nIconId : 0);
            out.writeString(m_pItem != nullptr ? m_pItem->m_strName.getStlString() : std::string());
            out.writeInt(m_nAmount);
            break;
        case 6:
            out.writeInt(m_nMercValueA);
            out.writeInt(m_nMercValueB);
            out.writeString(m_strMercName);
            break;
        case 8:
            out.writeInt(m_nAmount);
            out.writeInt(m_nRepExp);
            out.writeInt(m_nGuildMoney);
            out.writeInt(m_nPersonalMoney);
            break;
        default:
            break;
    }
    return bytes.toByteArray();
}

std::string Reward::toDes(const char* separator) {
    const std::string sep = separator != nullptr ? qorUtil::atu_rtBuf(separator) : "";
    switch (m_cKind) {
        case 1:
            return utf8("经验") + sep + number(m_nExperience);
        case 2:
            return utf8("金币") + sep + number(m_nAmount);
        case 3:
            return utf8("历练") + sep + number(m_nTrainingPoints);
        case 4:
            return utf8("信仰") + sep + number(m_nFaith);
        case 5:
            return m_pItem != nullptr ? utf8("奖励物品") + sep + m_pItem->m_strName.getStlString()
                                      : std::string();
        case 6:
            return utf8("奖励佣兵") + sep + m_strMercName;
        case 8:
            return utf8("公会金钱") + sep + number(m_nGuildMoney) + "\n" + utf8("个人金钱") + sep +
                   number(m_nPersonalMoney) + "\n" + utf8("公会经验值") + sep + number(m_nAmount) + "\n" +
                   utf8("个人声望经验值") + sep + number(m_nRepExp);
        default:
            return std::string();
    }
}

KSpineJson Reward::toDesJson() {
    KSpineJson array = KSpineJson::createArray(nullptr);
    switch (m_cKind) {
        case 1:
            addSprite(array, "ui/n_gongyong/exp_icon.png");
            addLabel(array, number(m_nExperience));
            break;
        case 2:
            addSprite(array, "ui/n_gongyong/gold_icon.png");
            addLabel(array, number(m_nAmount));
            break;
        case 3:
            addSprite(array, "ui/n_gongyong/lilian_icon.png");
            addLabel(array, number(m_nTrainingPoints));
            break;
        case 4:
            addSprite(array, "ui/n_gongyong/faith_icon.png");
            addLabel(array, number(m_nFaith));
            break;
        case 5:
            if (m_pItem != nullptr) addLabel(array, utf8("奖励物品: ") + m_pItem->m_strName.getStlString());
            break;
        case 6:
            addLabel(array, utf8("奖励佣兵: ") + m_strMercName);
            break;
        case 8:
            addLabel(array, utf8("公会金钱: ") + number(m_nGuildMoney) + "\n" + utf8("个人金钱: ") +
                                number(m_nPersonalMoney) + "\n" + utf8("公会经验值: ") + number(m_nAmount) +
                                "\n" + utf8("个人声望经验值: ") + number(m_nRepExp));
            break;
        default:
            break;
    }
    addLabel(array, utf8("　"));
    return array;
}

}  // namespace TOVRA
