/*
 * Holds one task reward whose kind selects the fields used. One template, transfer, gives the
 * record layout for both load and toByte, while toDes and toDesJson turn the same fields into
 * plain text or rich-text elements. A new kind needs a case in all three switches, or it is read
 * as a bare kind byte and shown as nothing.
 */
#include "gameunit/Reward.h"

#include "ByteArrayOutputStream.h"
#include "DataInputStream.h"
#include "DataOutputStream.h"
#include "gameunit/GameItem.h"
#include "gameunit/RecordIo.h"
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
    // Gives back the reward's count on its item.
    assignRetained(m_pItem, static_cast<GameItem*>(nullptr));
}

template <typename Io>
void Reward::transfer(Io& io) {
    // The kind comes first because it selects the rest. Fields of other kinds are neither read nor
    // reset, so they keep their earlier values.
    io.i8(m_cKind);
    switch (m_cKind) {
        case 1:
            io.i32(m_nExperience);
            break;
        case 2:
        // Both kinds share the amount field, but kind 7 has no case in either display method.
        case 7:
            io.i32(m_nAmount);
            break;
        case 3:
            io.i32(m_nTrainingPoints);
            break;
        case 4:
            io.i32(m_nFaith);
            break;
        case 5: {
            int makeId = m_pItem != nullptr ? m_pItem->m_nMakeId : 0;
            int iconId = m_pItem != nullptr ? m_pItem->m_nIconId : 0;
            // The name is a String here, which picks the readUTF overload when reading; a
            // std::string would pick readString.
            String name = m_pItem != nullptr ? m_pItem->m_strName : String();
            io.i32(makeId);
            io.i32(iconId);
            io.text(name);
            // A reader now holds the values from the stream and builds a new item from them. A
            // writer skips this, so toByte leaves the held item alone.
            if constexpr (Io::kReading) {
                GameItem* item = GameItem::create();
                item->m_nMakeId = makeId;
                item->m_nIconId = iconId;
                item->m_strName = name;
                assignRetained(m_pItem, item);
            }
            io.i32(m_nAmount);
            break;
        }
        case 6:
            io.i32(m_nMercValueA);
            io.i32(m_nMercValueB);
            io.text(m_strMercName);
            break;
        case 8:
            // The record order differs from the display order: m_nAmount comes first here but is
            // shown third, as guild experience.
            io.i32(m_nAmount);
            io.i32(m_nRepExp);
            io.i32(m_nGuildMoney);
            io.i32(m_nPersonalMoney);
            break;
        default:
            break;
    }
}

bool Reward::load(DataInputStream* in) {
    if (in == nullptr) return false;
    RecordReader reader(in);
    transfer(reader);
    return reader.whole();
}

bool Reward::load(SmartPointer<DataInputStream>& in) {
    return load(in.Ptr());
}

DynArray<signed char> Reward::toByte() {
    ByteArrayOutputStream bytes;
    DataOutputStream out(&bytes);
    RecordWriter writer(&out);
    transfer(writer);
    return bytes.toByteArray();
}

std::string Reward::toDes(const char* separator) {
    // A null separator joins label and value directly.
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
            // The two mercenary values are carried in the record but not shown.
            return utf8("奖励佣兵") + sep + m_strMercName;
        case 8:
            // Guild rewards take four lines joined by line breaks, so a caller must allow for more
            // than one line.
            return utf8("公会金钱") + sep + number(m_nGuildMoney) + "\n" + utf8("个人金钱") + sep +
                   number(m_nPersonalMoney) + "\n" + utf8("公会经验值") + sep + number(m_nAmount) + "\n" +
                   utf8("个人声望经验值") + sep + number(m_nRepExp);
        default:
            return std::string();
    }
}

KSpineJson Reward::toDesJson() {
    // The array is filled with an icon and a number for kinds 1 to 4, and with a single label for
    // kinds 5, 6 and 8. The labels use a fixed colon where toDes takes the caller's separator.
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
            // Without an item nothing is added here, so the array holds just the closing label.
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
    // Added for unknown kinds too, so the array is not empty and the elements of several rewards
    // stay apart when joined.
    addLabel(array, utf8("　"));
    return array;
}

}  // namespace TOVRA
