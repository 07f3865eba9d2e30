/*
 * Reads skill records from a stream in a full, an update and a short form, and answers description
 * lookups from a cache shared by the whole process. The full and update forms go through one body
 * reader, which also registers the icon with the resource manager; the callback later fills in the
 * local path. Descriptions run on a separate track keyed by the short-form id and level: a lookup
 * tries the skill's own text, then the cache, and otherwise notes the key as asked for until
 * updateDesc stores the text. The item pictures are retained until replaced or until the skill is
 * destroyed.
 */
#include "gameunit/Skill.h"

#include <map>
#include <set>
#include <vector>

#include "DataInputStream.h"
#include "engine/menu/MenuItemImage.h"
#include "engine/sprite/Sprite.h"
#include "gameunit/assignRetained.h"
#include "qor/base/qorNetResMgr.h"
#include "ui/guide/xpGuideLayer.h"
#include "ui/guide/xpGuideManagement.h"

namespace TOVRA {

namespace {

// The description cache and the keys asked for, for the whole process.
struct SkillInfoCache {
    std::map<unsigned int, std::string> skillInfo;
    std::set<unsigned int> requestSkillInfo;
};

// Built on the first call, so it does not depend on the order in which other static objects are
// initialised.
SkillInfoCache& cache() {
    static SkillInfoCache s_cache;
    return s_cache;
}

template <typename T>
DynArray<T> arrayOf(const std::vector<T>& values) {
    DynArray<T> array(static_cast<int>(values.size()));
    for (size_t i = 0; i < values.size(); ++i) array[static_cast<int>(i)] = values[i];
    return array;
}

}  // namespace

Skill* Skill::create() {
    Skill* skill = new Skill();
    skill->autorelease();
    return skill;
}

Skill* Skill::create(int skillId, signed char level) {
    Skill* skill = create();
    // Only short-form fields are set: m_nId stays -1, and getInfo_stl can already look up the
    // description with this id and level.
    skill->m_nShortSkillId = skillId;
    skill->m_cShortLevel = level;
    skill->m_strShortLabel = "技能";
    skill->m_nShortCount = 1;
    skill->m_uShortLastByte = 1;
    return skill;
}

Skill::~Skill() {
    // Four nulls drop the references held in m_arrItemImages.
    setSkillItemImage(nullptr, nullptr, nullptr, nullptr);
}

bool Skill::load(DataInputStream* in, bool shortForm) {
    if (in == nullptr) return false;
    if (shortForm) {
        m_nShortSkillId = in->readInt();
        m_uShortByteA = in->readUnsignedByte();
        m_cShortLevel = in->readByte();
        m_nShortCount = in->readShort();
        m_uShortByteB = in->readUnsignedByte();
        m_nShortIconId = in->readInt();
        m_strShortLabel = in->readString();
        // This byte is in the record only when m_uShortByteA is 0. Reading it in the other case
        // would shift everything that follows in the stream.
        if (m_uShortByteA == 0) m_uShortLastByte = in->readUnsignedByte();
        return !in->isOverRead();
    }
    // The id must be set before loadBody, which passes m_nId along with the icon registration.
    m_nId = in->readInt();
    loadBody(in);
    return !in->isOverRead();
}

bool Skill::load(SmartPointer<DataInputStream>& in, bool shortForm) {
    return load(in.Ptr(), shortForm);
}

bool Skill::loadByUpdate(DataInputStream* in) {
    if (in == nullptr) return false;
    loadBody(in);
    return !in->isOverRead();
}

void Skill::loadBody(DataInputStream* in) {
    m_nIconId = in->readInt();
    // The replacement has to come before the path is built, so an icon id of -1 asks for icon
    // 1000.
    if (m_nIconId == -1) m_nIconId = 1000;
    qorNetResMgr::sharedResMgr()->upDateRes_register(qorNetResMgr::getIconPathById(m_nIconId), this,
                                                     rescallfunc_selector(&Skill::downloadRes_itemIcon_CB),
                                                     m_nId, 0);
    m_strName = in->readString();
    m_uKind = static_cast<unsigned char>(in->readByte());
    m_nCurLevel = in->readShort();
    m_strCurEffect = in->readString();
    m_nNeedLevel = in->readShort();
    m_nUpgradeCost = in->readInt();
    m_strNextEffect = in->readString();
    m_strDesc = in->readString();
    m_strExtraText = in->readString();
    // The count is a signed byte, so a negative one reads no dependencies.
    m_cDependCount = in->readByte();
    std::vector<int> ids;
    std::vector<int> valuesB;
    std::vector<int> levels;
    std::vector<std::string> names;
    for (int i = 0; i < m_cDependCount; ++i) {
        const int id = in->readInt();
        const int valueB = in->readInt();
        const int level = in->readInt();
        std::string name = in->readString();
        // Tested after the four reads and before the first push, so a cut-off entry is dropped
        // whole and the four lists keep equal lengths.
        if (in->isOverRead()) break;
        ids.push_back(id);
        valuesB.push_back(valueB);
        levels.push_back(level);
        names.push_back(name);
    }
    // The arrays are replaced, not extended, so an update leaves none of the earlier dependencies
    // behind.
    m_arrDependIds = arrayOf(ids);
    m_arrDependValueB = arrayOf(valuesB);
    m_arrDependLevels = arrayOf(levels);
    m_arrDependNames = arrayOf(names);
    m_uByteE = static_cast<unsigned char>(in->readByte());
    m_nValueF = in->readInt();
    m_nLearnItemId = in->readInt();
    m_nLearnItemIconId = in->readInt();
    m_strLearnItemName = in->readString();
    m_uSlot = static_cast<unsigned char>(in->readByte());
}

void Skill::load(int id, const std::string& name, unsigned char kind, short curLevel, short needLevel,
                 int upgradeCost, const std::string& desc) {
    m_nId = id;
    m_strName = name;
    m_uKind = kind;
    m_nCurLevel = curLevel;
    m_nNeedLevel = needLevel;
    m_nUpgradeCost = upgradeCost;
    m_strDesc = desc;
}

unsigned int Skill::getRequestId(int skillId, int level) {
    // Skill 5 at level 3 gives 5 * 256 + 3 = 1283. The mask keeps a negative level out of the id
    // bits: level -1 becomes 255. Ids from 0 up to 2^24 - 1 keep distinct keys.
    return (static_cast<unsigned int>(skillId) << 8) | (static_cast<unsigned int>(level) & 0xFFu);
}

void Skill::updateDesc(int skillId, signed char level, const std::string& text) {
    const unsigned int key = getRequestId(skillId, level);
    cache().requestSkillInfo.erase(key);
    cache().skillInfo[key] = text;
}

bool Skill::isDescRequested(int skillId, int level) {
    return cache().requestSkillInfo.count(getRequestId(skillId, level)) != 0;
}

std::string Skill::getInfo_stl() {
    // The skill's own copy wins, so a later updateDesc for the same key does not change a skill
    // that already holds a text.
    if (!m_strDescText.empty()) return m_strDescText;
    const std::map<unsigned int, std::string>& info = cache().skillInfo;
    const auto found = info.find(getRequestId(m_nShortSkillId, m_cShortLevel));
    if (found != info.end()) {
        m_strDescText = found->second;
        return m_strDescText;
    }
    requestDesc();
    return "获取信息中...";
}

void Skill::requestDesc() {
    // The flag is per skill and the set per process: two skills with the same key leave one entry.
    // The flag stays set after updateDesc erases the key.
    if (m_strDescText.empty() && !m_bDescRequested) {
        m_bDescRequested = true;
        cache().requestSkillInfo.insert(getRequestId(m_nShortSkillId, m_cShortLevel));
    }
}

void Skill::requestIcon() {
    if (m_nShortIconId != -1 && !m_bIconRequested) m_bIconRequested = true;
}

void Skill::downloadRes_itemIcon_CB(const char* localPath, const char* name, int userValue) {
    (void)name;
    (void)userValue;
    if (localPath == nullptr) return;
    m_bIconReady = true;
    m_strLocalIconPath = localPath;
    // setGuideIcon must come before the download finishes, since the flag is looked at only here.
    if (!m_bGuideIcon) return;
    xpGuideLayer* layer = xpGuideManagement::sharedXpGuideManagement()->getGuideLayer();
    engine::Sprite* sprite = engine::Sprite::create(m_strLocalIconPath);
    if (layer != nullptr && sprite != nullptr) layer->setCurDragSprite(sprite);
}

void Skill::setSkillItemImage(engine::Sprite* a, engine::Sprite* b, engine::Sprite* c, engine::Sprite* d) {
    engine::Sprite* const images[4] = {a, b, c, d};
    for (int i = 0; i < 4; ++i) assignRetained(m_arrItemImages[i], images[i]);
}

engine::Sprite* Skill::getSkillItemImage(int index) const {
    return index >= 0 && index < 4 ? m_arrItemImages[index] : nullptr;
}

engine::MenuItemImage* Skill::getCurSkillItemImage(const engine::ObjectCallback& callback) {
    engine::MenuItemImage* item = engine::MenuItemImage::create();
    item->setCallback(callback);
    // setSkillItemImage has to be called first; until then these slots are null.
    item->setNormalImage(m_arrItemImages[2]);
    item->setSelectedImage(m_arrItemImages[3]);
    return item;
}

}  // namespace TOVRA
