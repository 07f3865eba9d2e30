// Free functions the K screens share: the checks for the network layer's
// failure message, the floating notice, lookups in the player model, common
// file names, icon loading through the download manager, time strings, small
// label builders, the help button, menu-item touch areas and the grey look.
#pragma once

#include <string>

#include "engine/base/Callback.h"
#include "engine/scene/Geometry.h"
#include "qor/base/qorNetResRegister.h"
#include "qor/sptMap/qorFontSetting.h"

namespace engine {
class MenuItemSprite;
class Node;
class Object;
class Sprite;
class TtfLabel;
}  // namespace engine
namespace TOVRA {
class GameItem;
}
class AbstractData;
class xpMarkNode;
class xpYongBingDes;

namespace KTOVRA {

// --- network checks ----------------------------------------------------------------
// The message is the client's failure message (main -127) of sub type 2.
bool isProtocolError(AbstractData* msg);
// A protocol error whose failed main and sub types, signed bytes, equal these.
bool isRequestFailed(AbstractData* msg, int mainType, int subType);

// --- notice and screen ---------------------------------------------------------------
// A floating notice of UTF-8 text; an empty text shows nothing.
void popupNotify(const char* text);
// Shows or hides the open main-menu screen.
void setMainMenuVisible(bool visible);

// --- model lookups -----------------------------------------------------------------
// The first of the role's mercenaries with that id, or null.
xpYongBingDes* getMercenaryById(int id);
// The last bag item of that catalogue id, or null.
TOVRA::GameItem* getBagItemById(int itemId);
// The stacks of that catalogue id in the bag, summed.
int getBagItemCountById(int itemId);

// --- resource names ----------------------------------------------------------------
const char* getBigButtonBg();
const char* getExitButtonBg();
const char* getBackButtonBg();
const char* getResetCdBg();
const char* getFntButton();
const char* getResSmallButton();
const char* getResBigButton();
const char* getResItemBg();
const char* getResIconLevel();
const char* getResLoginEditBoxBg();
const char* getResNullPng();
const char* getResDefaultBg();
const char* defaultFont();
// Portraits by job code (0, 4, 8, 12): the PvP player icon is null for any
// other code; the formatted families fall back to their first picture.
const char* getPlayerIconInPvp(int job);
const char* getRoleIconInPvp(int job);
const char* getRoleIconInChat(int job);
const char* getRoleIconInLadder(int job);

// --- fonts, sizes and looks ----------------------------------------------------------
// The font pool's setting of a group and key given in GBK.
qorFontSetting getFontSetting(const char* group, const char* key);
engine::Size getScreenSize();
// The size of a sprite of the file; 0 x 0 when it cannot be made.
engine::Size getImageSize(const char* file);
// The grey program on the node and all its descendants.
void graySprite(engine::Sprite* sprite);
void grayNode(engine::Node* node);
void setChildrenVisible(engine::Node* node, bool visible);
// A sprite menu item's content size (its touch area) times the factors, its
// pictures moved (not scaled) to stay centred; any other node is left alone.
void setMenuItemSpriteSizeScale(engine::Node* node, float scale);
void setMenuItemSpriteSizeScale(engine::Node* node, float scaleX, float scaleY);
// The start-page background turned by -90 degrees; null when it does not load.
engine::Sprite* createDefaultBgSprite();

// A sprite of the file added to the parent with that anchor, position and z order;
// null, with nothing added, when the file does not load.
engine::Sprite* placeSprite(engine::Node* parent, const char* file, const engine::Point& anchor,
                            const engine::Point& position, int z = 0);

// --- icons -------------------------------------------------------------------------
// The file to show now for an item icon: the cached icon, else the default
// (or the default slot). With a target and a callback the icon's download is
// registered (cached or not) and calls back with (full path, path, userData);
// the caller cancels its callbacks when it leaves the stage.
const char* loadIconById(int iconId, int userData, engine::Object* target, SEL_ResCallFunc callback,
                         const char* defaultImage);

// --- time strings --------------------------------------------------------------------
// "h:mm:ss" (hours never cut) or "mm:ss" of the remainder; negative counts as 0.
// Valid until the end of the frame.
const char* makeStringWithTime(int seconds, const char* separator, bool withHours);
engine::Node* createTime(int seconds, const char* font, int size, const engine::Color3& colour);
engine::Node* createTime(int seconds, const char* text, const char* atlasFile);

// --- labels and the help button ------------------------------------------------------
// A label of the text in the font at the size, coloured, with the anchor at
// the point on the parent; null (nothing added) when it cannot be made.
engine::TtfLabel* addLabel(engine::Node* parent, const std::string& text, const char* font, float size,
                           const engine::Color3& colour, const engine::Point& anchor, const engine::Point& at);
// A node of height size holding the text (left middle), as wide as the text.
engine::Node* createLabelFixHeight(const char* text, float size, const engine::Color3& colour);
// The text on one line with every currency word drawn as its icon.
engine::Node* createLabelForDefaultIcon(const char* text, float size, const engine::Color3& colour);
// The help mark with the GBK lines of the key in the file ("ui/UiHelp.json"
// when null); null when the file, the key or its lines are missing.
xpMarkNode* createHelpButton(const char* key, const char* file = nullptr);

// --- icon buttons ------------------------------------------------------------------------
// A three-state item whose normal picture is the sprite: selected and disabled
// are copies of it and its sprite children, lit (at 1.1, grown about the
// centre) and grey.
engine::MenuItemSprite* createCQCommonClassButton(engine::Sprite* sprite,
                                                  const engine::ObjectCallback& callback);
// The default slot with the icon file on it, as such a button.
engine::MenuItemSprite* createIconButton(const char* iconFile, const engine::ObjectCallback& callback);
// Puts a new icon on the three pictures of an icon button.
void updateIconButton(engine::MenuItemSprite* item, const char* iconFile);

}  // namespace KTOVRA
