// Writes the pictures and bitmap fonts that Resources/ ships: a table of
// pictures (path, size, look, colours) drawn here, and a table of fonts whose
// glyphs are rendered from the packaged CJK font into a page picture with its
// .fnt text; and the plain pictures the widget tests draw with. Run it through
// the "resources" target; the results are committed.
//
//   resgen <resources folder> [<test fixtures folder>]
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/label/FontFace.h"
#include "engine/label/TextLayout.h"
#include "engine/render/PngFile.h"
#include "engine/scene/Geometry.h"

namespace {

using engine::Color4;

// ---- Pictures ----

enum class Look {
    Button,         // rounded bar: body, darker border, lighter top band, a faint outer ring
    CheckBox,       // square box with a light border
    CheckBoxTicked, // the same with a tick
    CloseButton,    // disc with a cross
    Panel,          // filled panel with a border
    LockedSlot,     // the panel with a padlock of detail, darkened, in its middle (a keyhole of body)
    FieldFrame,     // a panel with a thinner border, set 3 pixels in from a clear edge
    Ring,           // three quarters of a ring (the spinner)
    Disc,           // filled disc
    FadeStrip,      // alpha rising from left to right
    Solid,          // one colour
    CapTop,         // a bar end: the top corners cut round, a lighter line along the top
    CapBottom,      // the same turned over
    Backdrop,       // a vertical blend from body to detail inside a frame of detail
    RadioOff,       // a radio mark: a ring of detail round a disc of body
    RadioOn,        // the same with a dot of detail in the middle
    BackButton,     // disc with an arrow pointing left
    Plate,          // a title plate: body with a lighter middle stripe, darker border, cut corners
    NamePlate,      // a name plate read small: a pale fill tinted by body inside a rim of body, cut corners,
                    // `words` in heavy dark strokes with no outline
    Banner,         // a hanging banner: body with a lighter border, its lower end cut into a swallowtail
    GiftPlate,      // a clear band over a plate framed in detail, a banner with the caption, a gift box at the left
    AttributeTable, // a framed panel with the captions of the role's attribute values (kAttributeCaptions)
    StartImage,     // the first page's picture, portrait and shown turned: dusk sky, hills and the title (words)
    Icon,           // a function icon: a rounded square in body with a rim of detail three pixels wide
    Cells,          // clear, cut into cells of equal width side by side, one word of `words` ('|' between) a cell
    TitleRibbon,    // a band across the middle half of the picture, detail round body, one word of `words`
                    // ('|' between) a cell of equal width along it (an empty word leaves its cell bare)
    ChainLink,      // a ring of a hanging chain face on between the bars of the links holding it, clear round them
    Rivet,          // a half-round stud of body with a darker rim and a light spot on the picture's
                    // lower third, clear above it
    Divider,        // an ornamental rule: a line of body across the middle fading out to both ends, a
                    // diamond of detail on its middle and a dot each side of it
    Coin,           // a gold coin filling the picture (the gold icon)
    Gem,            // a blue diamond filling the picture (the diamond icon)
    FaithMark,      // a disc of body with a cross of detail (the faith icon)
    ExpMark,        // a disc of body with an arrow of detail pointing up (the experience icon)
    TrainMark,      // a disc of body with a sword of detail pointing up (the training icon)
    Trough,         // a bar's trough: body inside a border of detail two pixels wide
    StretchTrough,  // a trough for a sprite stretched from its halves (the left half its ends, mirrored at the
                    // right, the right half stretched between): the border runs along the top, the bottom and
                    // the left end, so every column of the right half is the same and stretches into one trough
    BarEnd,         // a bar's end knob: body with a border of detail two pixels wide, its left end round
                    // and its right edge open, so that it closes the bar it stands against
    TitleBand,      // a message box's title bar: body with a rule of detail two pixels high three pixels under its
                    // top and no border, its end columns clear (they lie on the frame's border), so that in the
                    // frame's colour it is part of the band
    ArenaFrame,     // the arena's frame: a rim of detail, a band of body over the top with a light seam under it
                    // and `words` on its middle, the inside clear and split into two columns by a seam at 590
    MatFrame,       // a frame over a popup's panel: a border of detail, a mat of body out to a clear
                    // opening 18 in from the sides and 12 from the top (the border alone at the
                    // bottom), a light line along the opening's top and sides
    Seal,           // a stamp plate: a rim of detail round an opaque body with `words` on its middle, its corners
                    // slightly round, so that whatever it is laid on does not show through it or around it
    FootButton,     // a button with `words` over a clear strip kFootRows high along the picture's foot, for a
                    // button that stands with its foot under a bar
    BarCaptions,    // the cap over two bars' left ends: a bracket of detail along the picture's left edge, clear
                    // elsewhere, and one word of `words` ('|' between) on each bar, the bars kCaptionBarHeight high
                    // with their tops at kCaptionBarTops
    CalendarSheet,  // the sign-in calendar's sheet: an opaque body in a border of detail three wide (corners cut by
                    // one), with the weekdays of `words`, one character each, over its seven day columns
    WorldMap,       // the world map's picture: land in a sea, hills, woods and a river, and the roads between the
                    // towns of kWorldMapTowns, inside a frame of detail
    HeadFrame,      // the heads-up head panel: a dark slot in a light border, a coin, a diamond and `words`
                    // beside the places of the gold, diamond and battle-power figures (kHeadFrameMarks)
};

struct PictureRow {
    const char* path;
    int width;
    int height;
    Look look;
    Color4 body;
    Color4 detail;  // border, tick or cross
    // Words drawn on the picture (UTF-8) in the packaged font at this pixel size, light with a
    // dark outline: centred on a plate, one character under another in a banner's upper part.
    const char* words = nullptr;
    int wordSize = 0;
};

// Later widgets add their rows here. Windows, dialogs and popups are opaque: what they open over
// does not show through them. Buttons are in colour with mid-range
// values, so that the pressed (brighter) and grey looks differ from normal in
// every channel, and their edges fade below half alpha, which the pressed look leaves alone.
const PictureRow kPictures[] = {
    // The shared caption button: low enough that the GM report's problem-type button, at the
    // top of the mail box's detail panel, ends under the box's close button.
    {"ui/n_gongyong/n_jiemian23.png", 150, 44, Look::Button, {200, 150, 60, 255}, {150, 110, 40, 255}},
    {"ui/n_gongyong/n_jiemian20.png", 120, 50, Look::Button, {70, 150, 90, 255}, {40, 100, 60, 255}},
    // The shared claim and buy button: at 428 of the activity's 574-point row it ends inside the
    // 600-point page, and centred at 191 of a mystery-shop cell it leaves the icon's count clear.
    {"ui/n_gongyong/n_jiemian27.png", 150, 60, Look::Button, {60, 110, 190, 255}, {35, 70, 130, 255}},
    // The mystery shop's sold mark, centred on a sold offer's disabled 150 x 60 buy button: a plate
    // a little larger than the button, so that neither the button nor its caption shows around it.
    {"ui/mall/x_shangdian02.png", 154, 64, Look::Seal, {185, 35, 30, 255}, {120, 15, 10, 255}, u8"售罄", 26},
    // The award tabs' claimed mark, centred on a claimed card's disabled 150 x 60 claim button: it
    // covers the whole button, so no grey button edge reads as one still to press.
    {"ui/award/nui_lianxdl2.png", 154, 64, Look::Seal, {185, 35, 30, 255}, {120, 15, 10, 255}, u8"已领取", 26},
    // The sign-in calendar's sheet, its weeks starting on Sunday.
    {"ui/checkin/n_qiandao2.png", 330, 362, Look::CalendarSheet, {236, 222, 190, 255}, {150, 115, 60, 255},
     u8"日一二三四五六", 18},
    // The medals of ranks 1 to 3 in the ranking and guild lists: gold, silver and bronze, each with
    // its numeral, low enough to stand inside a 50-point row.
    {"ui/rank/n_paihang4.png", 36, 36, Look::Disc, {225, 175, 35, 255}, {}, u8"1", 22},
    {"ui/rank/n_paihang5.png", 36, 36, Look::Disc, {165, 170, 185, 255}, {}, u8"2", 22},
    {"ui/rank/n_paihang6.png", 36, 36, Look::Disc, {180, 105, 55, 255}, {}, u8"3", 22},
    // The adventure tasks' multiplier badges, 2 to 5, at the lower right of a task's picture.
    {"ui/guild/n_gonghui22_01.png", 36, 36, Look::Disc, {200, 40, 30, 255}, {}, u8"×2", 18},
    {"ui/guild/n_gonghui22_02.png", 36, 36, Look::Disc, {200, 40, 30, 255}, {}, u8"×3", 18},
    {"ui/guild/n_gonghui22_03.png", 36, 36, Look::Disc, {200, 40, 30, 255}, {}, u8"×4", 18},
    {"ui/guild/n_gonghui22_04.png", 36, 36, Look::Disc, {200, 40, 30, 255}, {}, u8"×5", 18},
    // The offer rewards' kind discs, 1 to 6, each with its kind's name, and the caption before an
    // offer's award icons.
    {"ui/guild/n_gonghui18_01.png", 60, 60, Look::Disc, {170, 70, 50, 255}, {}, u8"狩猎", 20},
    {"ui/guild/n_gonghui18_02.png", 60, 60, Look::Disc, {120, 60, 160, 255}, {}, u8"除魔", 20},
    {"ui/guild/n_gonghui18_03.png", 60, 60, Look::Disc, {60, 120, 180, 255}, {}, u8"巡逻", 20},
    {"ui/guild/n_gonghui18_04.png", 60, 60, Look::Disc, {70, 150, 70, 255}, {}, u8"采集", 20},
    {"ui/guild/n_gonghui18_05.png", 60, 60, Look::Disc, {190, 150, 50, 255}, {}, u8"侦查", 20},
    {"ui/guild/n_gonghui18_06.png", 60, 60, Look::Disc, {140, 100, 70, 255}, {}, u8"修筑", 20},
    // The cap over the left ends of an offer row's bars (centred at 166 of the row, 50 left of it is
    // 116): what each bar measures, activity above, the reward degree under it.
    {"ui/guild/n_gonghui17_04.png", 100, 64, Look::BarCaptions, {}, {220, 180, 90, 255}, u8"活跃度|悬赏度", 14},
    // The mark of an offer with nothing to do yet, where a row's action button stands: its activity
    // is still on its way to full.
    {"ui/guild/n_gonghui17_07.png", 120, 44, Look::Plate, {95, 90, 85, 255}, {60, 58, 55, 255}, u8"进行中", 20},
    {"ui/guild/n_gonghui24_01.png", 104, 38, Look::Plate, {120, 35, 30, 250}, {230, 190, 90, 255}, u8"悬赏奖励", 20},
    {"ui/n_gongyong/n_jiemian07.png", 48, 48, Look::CloseButton, {190, 60, 50, 255}, {235, 235, 235, 255}},
    // The mix-skill frame's message box: its close button, normal and pressed.
    {"close.png", 40, 40, Look::CloseButton, {120, 40, 30, 255}, {235, 235, 235, 255}},
    {"close_sel.png", 40, 40, Look::CloseButton, {170, 70, 50, 255}, {235, 235, 235, 255}},
    {"ui/zhuangbei/n_zhuangbei1.png", 30, 30, Look::CheckBox, {40, 40, 40, 255}, {200, 200, 200, 255}},
    {"ui/zhuangbei/n_zhuangbei2.png", 30, 30, Look::CheckBoxTicked, {40, 40, 40, 255}, {200, 200, 200, 255}},
    // The forging tables' head row: the words over the column of the values now and over the
    // column of the values after the strengthen or the promotion, on the row's dark bar.
    {"ui/zhuangbei/n_zhuangbei7.png", 44, 24, Look::Cells, {0, 0, 0, 0}, {0, 0, 0, 0}, u8"当前", 18},
    {"ui/zhuangbei/n_zhuangbei8.png", 62, 24, Look::Cells, {0, 0, 0, 0}, {0, 0, 0, 0}, u8"提升后", 18},
    {"ui/login/n_denglu06.png", 520, 300, Look::Panel, {45, 35, 28, 255}, {120, 90, 50, 255}},
    // The account dialogs: the window, the list frame and its mark, the field
    // row, the field background.
    {"ui/login/n_denglu01.png", 426, 636, Look::Panel, {40, 32, 26, 255}, {190, 150, 80, 255}},
    {"ui/login/n_denglu08.png", 48, 48, Look::Panel, {25, 20, 16, 235}, {120, 95, 60, 255}},
    {"ui/login/n_denglu07.png", 240, 14, Look::Divider, {190, 150, 80, 255}, {250, 215, 120, 255}},
    {"ui/login/n_denglu03.png", 364, 84, Look::Panel, {55, 44, 34, 255}, {105, 85, 55, 255}},
    {"ui/mail/n_youxiang4.png", 220, 50, Look::Panel, {22, 18, 15, 255}, {140, 115, 75, 255}},
    // The forms' back button (the account centre's header, emblem and
    // information row come from tools/uires/systemui.py).
    {"ui/n_gongyong/n_jiemian08.png", 48, 48, Look::BackButton, {60, 110, 170, 255}, {235, 235, 235, 255}},
    // The server switch dialog: the server buttons (open, under maintenance,
    // pressed), their marks (recommended, plain, new, under maintenance), the
    // section title's ornament and the box's bottom ornament.
    {"ui/server/n_fuwuqi3.png", 190, 64, Look::Button, {60, 90, 140, 255}, {35, 55, 95, 255}},
    {"ui/server/n_fuwuqi7.png", 190, 64, Look::Button, {90, 90, 90, 255}, {60, 60, 60, 255}},
    {"ui/server/n_fuwuqi2.png", 190, 64, Look::Button, {200, 150, 60, 255}, {150, 110, 40, 255}},
    // The server buttons' marks: recommended and new say so, as the dialog lists a recommended
    // server first under no title and again, marked new or plain, in the lists below.
    {"ui/server/n_fuwuqi4.png", 30, 30, Look::Disc, {230, 60, 40, 255}, {0, 0, 0, 0}, u8"荐", 18},
    {"ui/server/n_fuwuqi5.png", 30, 30, Look::Disc, {140, 140, 150, 255}, {0, 0, 0, 0}},
    {"ui/server/n_fuwuqi6.png", 30, 30, Look::Disc, {70, 200, 80, 255}, {0, 0, 0, 0}, u8"新", 18},
    {"ui/server/n_fuwuqi8.png", 30, 30, Look::Disc, {60, 60, 60, 255}, {0, 0, 0, 0}},
    {"ui/server/n_fuwuqi1.png", 270, 6, Look::Solid, {190, 150, 80, 255}, {0, 0, 0, 0}},
    // The backing of the server switch box, of the mercenary inheritance tab and of the adventure
    // hall: a panel as large as the backdrop of a window in the tab page's frame, which the hall
    // sets at (8, 5) in that frame, so that the hall's window has a body.
    {"ui/yongbing/n_yongbing13.png", 903, 571, Look::Panel, {205, 190, 160, 255}, {130, 100, 60, 255}},
    {"ui/common/loading.png", 72, 72, Look::Ring, {240, 200, 80, 255}, {0, 0, 0, 0}},
    {"ui/common/loading_bg.png", 96, 96, Look::Disc, {20, 20, 30, 200}, {0, 0, 0, 0}},
    // The floating notice's strip: opaque in its middle, so what lies under a notice does not show
    // through its words.
    {"ui/jineng/ui_jineng10.png", 40, 56, Look::FadeStrip, {30, 20, 10, 255}, {0, 0, 0, 0}},
    {"ui/jineng/ui_jineng11.png", 16, 56, Look::Solid, {30, 20, 10, 255}, {0, 0, 0, 0}},
    {"com/com_scrollbar_top.png", 8, 6, Look::CapTop, {150, 160, 175, 255}, {215, 220, 230, 255}},
    {"com/com_scrollbar_mid.png", 8, 4, Look::Solid, {150, 160, 175, 255}, {0, 0, 0, 0}},
    {"com/com_scrollbar_end.png", 8, 6, Look::CapBottom, {150, 160, 175, 255}, {215, 220, 230, 255}},
    {"ui/common/common_bg.png", 960, 640, Look::Backdrop, {38, 30, 24, 255}, {92, 70, 44, 255}},
    // The slot that holds an icon, and the lock of a locked skill slot, bag page or inlay hole: a
    // padlock in its middle, which the icon it holds covers.
    {"ui/beibao/n_beibao02_03.png", 84, 84, Look::LockedSlot, {55, 42, 30, 255}, {150, 120, 70, 255}},
    // The icons of what a figure counts: gold, diamonds, faith, experience and training points.
    {"ui/n_gongyong/gold_icon.png", 28, 28, Look::Coin, {240, 200, 40, 255}, {0, 0, 0, 0}},
    {"ui/n_gongyong/diamond_icon.png", 28, 28, Look::Gem, {90, 200, 255, 255}, {0, 0, 0, 0}},
    {"ui/n_gongyong/faith_icon.png", 28, 28, Look::FaithMark, {235, 235, 255, 255}, {200, 160, 40, 255}},
    {"ui/n_gongyong/exp_icon.png", 28, 28, Look::ExpMark, {120, 220, 90, 255}, {250, 255, 240, 255}},
    {"ui/n_gongyong/lilian_icon.png", 28, 28, Look::TrainMark, {220, 120, 60, 255}, {250, 245, 230, 255}},
    {"ui/gongyong/ui_g28_01.png", 36, 36, Look::RadioOff, {235, 225, 205, 255}, {120, 90, 50, 255}},
    {"ui/gongyong/ui_g28_02.png", 36, 36, Look::RadioOn, {235, 225, 205, 255}, {200, 80, 30, 255}},
    // The bad-network notice and its OK button.
    {"ui/login/login_error_bg.png", 420, 160, Look::Panel, {45, 35, 28, 255}, {120, 90, 50, 255}},
    {"ui/login/login_error_ok.png", 120, 44, Look::Button, {70, 150, 90, 255}, {40, 100, 60, 255}},
    // The heads-up layer: the experience bar's frame, left cap, divider and
    // filling, the chat button and its badge.
    // The frame is stretched from its halves along the whole bottom edge: a dark trough as high as the
    // filling, in the rim colour.
    {"ui/main/n_gongneng49_01.png", 64, 14, Look::StretchTrough, {25, 25, 30, 230}, {110, 95, 60, 255}},
    // The bar's left end: a knob in the rim colour that closes the trough.
    {"ui/main/n_gongneng49_02.png", 24, 18, Look::BarEnd, {110, 95, 60, 255}, {70, 58, 35, 255}},
    {"ui/main/n_gongneng49_03.png", 2, 12, Look::Solid, {200, 180, 120, 255}, {0, 0, 0, 0}},
    {"ui/main/n_gongneng49_04.png", 64, 10, Look::Solid, {90, 200, 80, 255}, {0, 0, 0, 0}},
    // The chat button stands 8 pixels up from the bottom, the experience bar reaches 16 up: its
    // foot under the bar is clear.
    {"ui/main/chat.png", 64, 56, Look::FootButton, {60, 110, 190, 255}, {35, 70, 130, 255}, u8"聊天", 18},
    // The activity list's mark of a new activity.
    // The new mark: a strip with a thin rim, the word 12 high inside it.
    {"ui/activity/n_huodong07.png", 36, 22, Look::Trough, {40, 150, 60, 255}, {20, 90, 30, 255}, u8"新", 12},
    // The chat button's badge sits behind the button from its middle (at 9 points up): at 28 x 36
    // it stays inside the 64 x 56 button.
    {"ui/chat/n_gongneng51.png", 28, 36, Look::Disc, {230, 190, 60, 255}, {0, 0, 0, 0}},
    // The world map's world picture (its name plate and town emblems come from
    // tools/uires/worldmapui.py).
    {"ui/worldmap/ui_sjdt01.png", 900, 560, Look::WorldMap, {92, 140, 78, 255}, {140, 120, 80, 255}},
    // The popups: the message-box background's frame, inner panel, border and
    // title bar, the help box's frame and text panel, the shared dialog's and
    // the placeholder panel's frames, their buttons and the help mark.
    {"ui/gongyong/ui_g_9_01.png", 48, 48, Look::Panel, {60, 44, 30, 255}, {150, 115, 60, 255}},
    {"ui/gongyong/ui_g_9_02.png", 48, 48, Look::Panel, {205, 190, 160, 255}, {120, 95, 60, 255}},
    {"ui/kuang/ui_kuang36.png", 48, 48, Look::Panel, {225, 212, 185, 255}, {165, 140, 100, 255}},
    // The title bar is of the frame's colour, so that it and the frame's strip under it, down to the
    // inner panel 75 under the top, are one band: the titles centred 36 or so under the box's top (the
    // divination screens', the account centre's) stood across the bar's lower edge.
    {"ui/gongyong/ui_g_9_03.png", 48, 33, Look::TitleBand, {60, 44, 30, 255}, {170, 125, 60, 255}},
    {"ui/common/ui_g03.png", 40, 40, Look::CloseButton, {180, 70, 45, 255}, {240, 230, 210, 255}},
    {"ui/gongyong/ui_g03.png", 40, 40, Look::CloseButton, {170, 60, 60, 255}, {240, 235, 225, 255}},
    {"ui/kuang/ui_kuang01.png", 48, 48, Look::Panel, {70, 52, 34, 255}, {160, 125, 70, 255}},
    {"ui/kuang/ui_kuang28.png", 48, 48, Look::Panel, {230, 220, 195, 255}, {150, 125, 85, 255}},
    // The help mark: a question mark on a blue disc.
    {"ui/kuang/ui_kuang27.png", 36, 36, Look::Disc, {80, 150, 210, 255}, {0, 0, 0, 0}, "?", 26},
    {"ui/gongyong/ui_g01.png", 120, 48, Look::Button, {190, 130, 60, 255}, {140, 90, 35, 255}},
    // The cool-down reset button (the divination entry's card brief button).
    {"ui/gongyong/ui_g11.png", 150, 48, Look::Button, {80, 120, 180, 255}, {50, 80, 130, 255}},
    {"ui/kuaisurukou/n_kuaisurukou05.png", 150, 52, Look::Button, {80, 140, 70, 255}, {50, 95, 45, 255}},
    {"ui/n_gongyong/n_jiemian25.png", 48, 48, Look::Panel, {35, 30, 40, 235}, {130, 110, 150, 255}},
    {"ui/kuang/ui_kuang03.png", 48, 48, Look::Panel, {40, 34, 28, 255}, {125, 100, 60, 255}},
    {"ui/npcdialog/ui_duihua10_240x112.png", 240, 112, Look::Panel, {70, 50, 32, 230}, {200, 160, 90, 255}},
    {"ui/npcdialog/ui_duihua11.png", 24, 16, Look::CapBottom, {70, 50, 32, 230}, {200, 160, 90, 255}},
    // The player menu's frame, the toast column's line and the input box.
    // Opaque: the item details, the player menu and the other popups made of it cover what they open over.
    {"ui/wupinxinxi/n_wupinxinxi3.png", 48, 48, Look::Panel, {40, 32, 26, 255}, {190, 150, 80, 255}},
    // Clear; its height is the pitch of a toast column, a little more than the toasts' 48-point frame
    // (ui/common/ui_kuang25.png), so the toasts of one column stand apart.
    {"ui/kuang/ui_kuang25.png", 40, 52, Look::Panel, {0, 0, 0, 0}, {0, 0, 0, 0}},
    {"ui/n_gongyong/n_jiemian34.png", 48, 48, Look::FieldFrame, {25, 22, 20, 240}, {140, 120, 90, 255}},
    // The map loading page's backgrounds: light, since its tips and message are written in dark
    // brown and dark red.
    {"ui/loading/n_laoding1.png", 960, 640, Look::Backdrop, {240, 228, 204, 255}, {200, 174, 132, 255}},
    {"ui/loading/n_laoding2.png", 960, 640, Look::Backdrop, {224, 236, 240, 255}, {164, 198, 212, 255}},
    {"ui/loading/n_laoding3.png", 960, 640, Look::Backdrop, {242, 226, 234, 255}, {204, 172, 188, 255}},
    // The loading bar's frame: its loading text, 23 high and centred 2 over the frame's middle, runs
    // from 2 to 25 of its 28 points, inside a border two pixels wide (a panel's six crossed it).
    {"ui/loading/n_laoding4.png", 640, 28, Look::Trough, {40, 30, 22, 255}, {170, 130, 70, 255}},
    {"ui/loading/n_laoding6.png", 640, 28, Look::Solid, {220, 150, 50, 255}, {0, 0, 0, 0}},
    // The touch tips bubble.
    {"ui/guide/nui_tishi03.png", 120, 48, Look::Panel, {30, 30, 40, 255}, {200, 180, 120, 255}},
    // The common background frames: framed box and note (the tab page's frame comes from
    // tools/uires/roleui.py, the titled page's from tools/uires/uires.py).
    {"ui/n_gongyong/n_jiemian02.png", 48, 48, Look::Panel, {205, 190, 160, 255}, {130, 100, 60, 255}},
    {"ui/commoncopy/n_fuben04.png", 920, 560, Look::Panel, {60, 45, 30, 255}, {160, 120, 65, 255}},
    {"ui/commoncopy/n_fuben05.png", 884, 505, Look::Panel, {190, 175, 145, 255}, {120, 95, 60, 255}},
    {"ui/task/n_renwu1.png", 872, 490, Look::Panel, {150, 130, 100, 255}, {95, 75, 50, 255}},
    // The task list: the title plate and the background of an entry, its two tabs.
    // The title plate is a trough with a thin rim: the entry's title, centred on it, keeps inside
    // the 30 rows between the rims.
    {"ui/task/n_renwu2.png", 330, 34, Look::Trough, {110, 70, 35, 255}, {200, 150, 80, 255}},
    {"ui/activity/n_huodong06.png", 48, 48, Look::Panel, {225, 205, 165, 255}, {150, 110, 60, 255}},
    {"ui/renwushuxing/n_renwushuxing06.png", 150, 48, Look::Button, {120, 90, 60, 255}, {80, 60, 40, 255}},
    {"ui/renwushuxing/n_renwushuxing07.png", 150, 48, Look::Button, {200, 140, 60, 255}, {140, 95, 35, 255}},
    // The ornaments that hang plates and buttons and run down the sides of lists: a chain link
    // (links stand one on another, each over the last link's lower 2 pixels) and the rivet a
    // chain hangs from, or that holds a panel's corner. The framed windows hang the link 520 up
    // their backdrop, 522 or 525 up the frame, under the band at 552: 27 high, it ends at the band.
    // Both are as wide as what they show, so that a column of links stays inside the list that
    // clips it and a rivet on a panel's edge ends inside the window; the battle's skill bar lays
    // the link on its side 10 over the middle of a cell, which centres a link 20 across on it.
    {"ui/n_gongyong/n_jiemian04.png", 20, 27, Look::ChainLink, {200, 160, 80, 255}, {95, 65, 25, 255}},
    {"ui/n_gongyong/n_jiemian13.png", 20, 20, Look::Rivet, {210, 170, 70, 255}, {110, 80, 25, 255}},
    {"ui/activity/n_huodong01.png", 280, 52, Look::Button, {150, 60, 40, 255}, {100, 35, 25, 255}},
    // The note frame: the screens that use it draw their panel first and the
    // frame over it, so its inside is clear. It is as wide as the note's
    // bottom ornament (the title band and bar sit 8 and 6 points in on both
    // sides) and high enough to hold the result and buy dialogs' 489 x 380
    // panel with a rim above and below.
    // The popups' frame, drawn over the panel they centre in it (489 x 380, or 485 x 374): its
    // opening starts at the taller panel's top, under which the popups hang their title strip, and
    // is narrower than either panel; at the bottom the frame is only its border, over which the
    // popups lay their bottom strip 6 below the panel.
    {"ui/tishixinxi/n_tishixinxi1.png", 520, 404, Look::MatFrame, {110, 80, 45, 255}, {150, 115, 60, 255}},
    {"ui/tishixinxi/n_tishixinxi6.png", 504, 40, Look::Solid, {110, 80, 45, 255}, {0, 0, 0, 0}},
    {"ui/tishixinxi/n_tishixinxi2.png", 508, 12, Look::Solid, {190, 150, 80, 255}, {0, 0, 0, 0}},
    {"ui/tishixinxi/n_tishixinxi3.png", 520, 12, Look::Solid, {190, 150, 80, 255}, {0, 0, 0, 0}},
    // The buy-item dialog: separator, quantity frame, icon frame and recharge button.
    {"ui/tishixinxi/n_tishixinxi4.png", 440, 4, Look::Solid, {190, 150, 80, 255}, {0, 0, 0, 0}},
    {"ui/tishixinxi/n_tishixinxi5.png", 110, 34, Look::Panel, {25, 20, 15, 255}, {170, 140, 90, 255}},
    {"ui/beibao/n_beibao02_01.png", 84, 84, Look::Panel, {45, 35, 28, 255}, {200, 165, 100, 255}},
    {"ui/n_gongyong/n_jiemian03.png", 120, 50, Look::Button, {60, 130, 170, 255}, {35, 85, 115, 255}},
    // The older account panels: the field background, the text button and the
    // back button (the tip mark comes from tools/uires/loginui.py); the older server grid: its line, the
    // server cell, the role mark, the status dots, the add-role button and
    // the job names of the role row.
    {"ui/common/ui_input_background.png", 48, 48, Look::Panel, {250, 246, 236, 255}, {150, 125, 90, 255}},
    {"ui/common/ui_g01.png", 150, 52, Look::Button, {190, 130, 60, 255}, {140, 90, 35, 255}},
    {"ui/common/ui_g05.png", 40, 40, Look::Disc, {70, 120, 180, 255}, {0, 0, 0, 0}},
    {"ui/server/server_line.png", 320, 4, Look::Solid, {170, 130, 70, 255}, {0, 0, 0, 0}},
    {"ui/server/server_bt.png", 160, 56, Look::Button, {225, 205, 160, 255}, {150, 115, 60, 255}},
    {"ui/server/server_list_char.png", 24, 24, Look::Disc, {200, 60, 40, 255}, {0, 0, 0, 0}},
    {"ui/server/ui_fuwuqi14_1.png", 20, 20, Look::Disc, {60, 190, 70, 255}, {0, 0, 0, 0}},
    {"ui/server/ui_fuwuqi14_2.png", 20, 20, Look::Disc, {230, 190, 50, 255}, {0, 0, 0, 0}},
    {"ui/server/ui_fuwuqi14_3.png", 20, 20, Look::Disc, {210, 50, 40, 255}, {0, 0, 0, 0}},
    {"ui/server/server_add.png", 96, 96, Look::Panel, {60, 50, 40, 240}, {200, 165, 100, 255}},
    {"ui/server/ui_fuwuqi12-0.png", 64, 24, Look::Panel, {200, 50, 40, 255}, {250, 220, 150, 255}},
    {"ui/server/ui_fuwuqi12-4.png", 64, 24, Look::Panel, {60, 140, 60, 255}, {250, 220, 150, 255}},
    {"ui/server/ui_fuwuqi12-8.png", 64, 24, Look::Panel, {50, 70, 170, 255}, {250, 220, 150, 255}},
    {"ui/server/ui_fuwuqi12-12.png", 64, 24, Look::Panel, {200, 200, 210, 255}, {250, 220, 150, 255}},
    // The better-equipment and feature prompts: the corner mark and the
    // marker's plate among the function icons (the bag cell comes from
    // tools/uires/routineui.py).
    {"ui/n_gongyong/n_zhuangbeitishi02.png", 26, 26, Look::Disc, {230, 170, 50, 255}, {0, 0, 0, 0}},
    {"ui/main/n_gongneng32.png", 240, 56, Look::Panel, {30, 26, 36, 220}, {170, 140, 80, 255}},
    // The battle result's title plates and banners: a win in gold and red, a defeat in slate,
    // each saying which it is.
    {"ui/battle/ui_zjjs16.png", 220, 44, Look::Plate, {230, 180, 40, 255}, {115, 90, 20, 255}, u8"战斗胜利", 28},
    {"ui/battle/ui_zjjs14.png", 220, 44, Look::Plate, {110, 120, 140, 255}, {55, 60, 70, 255}, u8"战斗失败", 28},
    {"ui/battle/ui_zjjs09.png", 100, 150, Look::Banner, {190, 40, 30, 255}, {255, 120, 110, 255}, u8"胜", 56},
    {"ui/battle/ui_zjjs08.png", 100, 150, Look::Banner, {50, 60, 90, 255}, {130, 140, 170, 255}, u8"败", 56},
    // The older system menu's title and entries (account, problem report, exit), normal and pressed.
    {"text_sys.png", 120, 40, Look::Plate, {60, 80, 130, 255}, {180, 200, 240, 255}, u8"系统", 24},
    {"menu_account.png", 130, 60, Look::Button, {60, 120, 90, 255}, {30, 60, 45, 255}, u8"账号", 24},
    {"sel_menu_account.png", 130, 60, Look::Button, {100, 170, 130, 255}, {50, 85, 65, 255}, u8"账号", 24},
    {"menu_bug.png", 130, 60, Look::Button, {130, 110, 50, 255}, {65, 55, 25, 255}, u8"问题反馈", 24},
    {"sel_menu_bug.png", 130, 60, Look::Button, {180, 160, 90, 255}, {90, 80, 45, 255}, u8"问题反馈", 24},
    {"menu_exit.png", 130, 60, Look::Button, {140, 50, 50, 255}, {70, 25, 25, 255}, u8"退出", 24},
    {"sel_menu_exit.png", 130, 60, Look::Button, {190, 90, 90, 255}, {95, 45, 45, 255}, u8"退出", 24},
    // The older heads-up layer's task-path button: the word of the auto route it starts.
    {"mainscene/ui/taskPath.png", 60, 60, Look::Icon, {200, 180, 60, 255}, {100, 90, 30, 255}, u8"寻路", 20},
    // Its chat and event buttons, normal and pressed, each with its word.
    {"mainscene/ui/menu_chat.png", 80, 80, Look::Disc, {60, 160, 170, 255}, {0, 0, 0, 0}, u8"聊天", 24},
    {"mainscene/ui/sel_menu_chat.png", 80, 80, Look::Disc, {110, 210, 220, 255}, {0, 0, 0, 0}, u8"聊天", 24},
    {"mainscene/ui/menu_event.png", 80, 80, Look::Disc, {210, 120, 40, 255}, {0, 0, 0, 0}, u8"活动", 24},
    {"mainscene/ui/sel_menu_event.png", 80, 80, Look::Disc, {250, 170, 90, 255}, {0, 0, 0, 0}, u8"活动", 24},
    // The level-up panel's title ribbon: its emblem stands over the middle third, the words beside it.
    {"ui/guide/n_tishixinxi15_02.png", 320, 64, Look::TitleRibbon, {250, 214, 110, 255}, {150, 115, 60, 255},
     u8"|恭喜||升级|", 22},
    // The award panel's invite tab: its title ribbon over the list, named as the tab is, the word
    // in the ribbon's 20 inner rows with room above and below it.
    {"ui/award/nui_yaoqingjl1.png", 320, 52, Look::TitleRibbon, {250, 214, 110, 255}, {150, 115, 60, 255},
     u8"邀请奖励", 14},
    // The heads-up layer's head panel, with the marks of what its figures count.
    {"ui/main/nui_touxiang1.png", 340, 120, Look::HeadFrame, {50, 40, 30, 255}, {200, 170, 110, 255}, u8"战力", 18},
    // The stamina button at the right end of the stamina bar: its word says what the bar beside it
    // counts, and a touch buys more. At 295 of the 340-point frame, its picture kept centred in a
    // touch area 1.5 times its size, it ends inside the frame's border.
    {"ui/main/ui_zhujiemian22.png", 34, 28, Look::Icon, {60, 160, 60, 255}, {30, 100, 30, 255}, u8"体力", 13},
    // The battle's skill banners: the name of the skill on a plate in its colour (the table
    // "ui/skillname/skillname.json" names the picture of each skill).
    {"ui/skillname/01.png", 160, 40, Look::Plate, {200, 100, 30, 255}, {250, 200, 120, 255}, u8"旋风斩", 26},
    {"ui/skillname/02.png", 160, 40, Look::Plate, {190, 160, 50, 255}, {250, 240, 170, 255}, u8"圣光术", 26},
    {"ui/skillname/03.png", 160, 40, Look::Plate, {190, 45, 25, 255}, {250, 150, 110, 255}, u8"火球术", 26},
    {"ui/skillname/04.png", 160, 40, Look::Plate, {50, 150, 80, 255}, {160, 230, 170, 255}, u8"穿云箭", 26},
    // The illusion copies' cards, 200 x 148, one a copy: its field in the copy's colour, darkening
    // downwards inside a frame of the dark shade, and the word of its name that chooses it (the
    // window finds a copy's card by that word) across its middle; the grade badge stands in the
    // upper left corner and the stars under the card. The window steps its rows 182 apart and
    // centres the 28-high stars 90 under a card's middle: 148 high, a card ends 2 above its stars
    // and starts 4 under the stars of the row above.
    {"ui/n_fubeng/n_huanxiangzhisen14_01.png", 200, 148, Look::Backdrop, {230, 120, 110, 255}, {56, 20, 16, 255}, u8"勇气", 40},
    {"ui/n_fubeng/n_huanxiangzhisen14_02.png", 200, 148, Look::Backdrop, {120, 170, 230, 255}, {20, 36, 56, 255}, u8"智慧", 40},
    {"ui/n_fubeng/n_huanxiangzhisen14_03.png", 200, 148, Look::Backdrop, {250, 140, 200, 255}, {63, 26, 46, 255}, u8"爱情", 40},
    {"ui/n_fubeng/n_huanxiangzhisen14_04.png", 200, 148, Look::Backdrop, {255, 230, 120, 255}, {66, 56, 20, 255}, u8"信仰", 40},
    {"ui/n_fubeng/n_huanxiangzhisen14_05.png", 200, 148, Look::Backdrop, {130, 210, 170, 255}, {23, 50, 36, 255}, u8"怜悯", 40},
    {"ui/n_fubeng/n_huanxiangzhisen14_06.png", 200, 148, Look::Backdrop, {140, 120, 160, 255}, {26, 20, 33, 255}, u8"恐惧", 40},
    {"ui/n_fubeng/n_huanxiangzhisen14_07.png", 200, 148, Look::Backdrop, {250, 170, 100, 255}, {63, 36, 13, 255}, u8"无畏", 40},
    {"ui/n_fubeng/n_huanxiangzhisen14_08.png", 200, 148, Look::Backdrop, {180, 110, 100, 255}, {40, 16, 13, 255}, u8"力量", 40},
    // The world boss's ranking strip: a dark band edged in gold with its title; the strip's unfold
    // arrow stands at its right end, 28 in.
    {"ui/worldboss/nui_sjboss4.png", 280, 36, Look::Trough, {50, 40, 30, 255}, {200, 170, 110, 255}, u8"伤害排行", 18},
    // The new-mercenary popup's title over the figure: a red plate edged in gold saying what it
    // announces.
    {"ui/yongbing/nui_yingbingtishi1.png", 220, 50, Look::Plate, {170, 40, 30, 255}, {235, 195, 80, 255}, u8"获得新佣兵", 26},
    // The divination rules' titles, 320 x 72 (the rules page stacks them with their tables so that
    // its first page ends on the second title): a red plate edged in gold naming the rule.
    {"ui/divine/ui_kapai12_09.png", 320, 72, Look::Plate, {150, 30, 35, 255}, {235, 195, 80, 255}, u8"类型相同", 30},
    {"ui/divine/ui_kapai12_10.png", 320, 72, Look::Plate, {150, 30, 35, 255}, {235, 195, 80, 255}, u8"卡牌相同", 30},
    {"ui/divine/ui_kapai12_11.png", 320, 72, Look::Plate, {150, 30, 35, 255}, {235, 195, 80, 255}, u8"阵营相同", 30},
    {"ui/divine/ui_kapai13_11.png", 320, 72, Look::Plate, {150, 30, 35, 255}, {235, 195, 80, 255}, u8"今日星象", 30},
    // The name plates of the divination cards' portraits, 150 x 34, by image id: the name of the card
    // of that portrait, dark and heavy on a pale band rimmed in a hue of its own, written 30 high so
    // that it reads, 12 high, on the cards the table and the catalogue draw at two fifths of their
    // size. Centred 52 below the card's top, the plate ends 35 below it, clear of the camp badge.
    {"ui/divine/n_xingxiangkapai16_2305.png", 150, 34, Look::NamePlate, {180, 90, 90, 255}, {45, 25, 15, 255}, u8"精灵", 30},
    {"ui/divine/n_xingxiangkapai16_2005.png", 150, 34, Look::NamePlate, {177, 105, 76, 255}, {45, 25, 15, 255}, u8"矮人", 30},
    {"ui/divine/n_xingxiangkapai16_2010.png", 150, 34, Look::NamePlate, {170, 122, 66, 255}, {45, 25, 15, 255}, u8"兽人", 30},
    {"ui/divine/n_xingxiangkapai16_2022.png", 150, 34, Look::NamePlate, {159, 139, 61, 255}, {45, 25, 15, 255}, u8"巨人", 30},
    {"ui/divine/n_xingxiangkapai16_2012.png", 150, 34, Look::NamePlate, {144, 154, 60, 255}, {45, 25, 15, 255}, u8"人鱼", 30},
    {"ui/divine/n_xingxiangkapai16_2018.png", 150, 34, Look::NamePlate, {128, 167, 64, 255}, {45, 25, 15, 255}, u8"龙裔", 30},
    {"ui/divine/n_xingxiangkapai16_2301.png", 150, 34, Look::NamePlate, {111, 175, 72, 255}, {45, 25, 15, 255}, u8"影族", 30},
    {"ui/divine/n_xingxiangkapai16_2007.png", 150, 34, Look::NamePlate, {95, 179, 85, 255}, {45, 25, 15, 255}, u8"圣骑士", 30},
    {"ui/divine/n_xingxiangkapai16_2304.png", 150, 34, Look::NamePlate, {80, 178, 100, 255}, {45, 25, 15, 255}, u8"游侠", 30},
    {"ui/divine/n_xingxiangkapai16_2017.png", 150, 34, Look::NamePlate, {69, 173, 117, 255}, {45, 25, 15, 255}, u8"法师", 30},
    {"ui/divine/n_xingxiangkapai16_2016.png", 150, 34, Look::NamePlate, {62, 163, 134, 255}, {45, 25, 15, 255}, u8"刺客", 30},
    {"ui/divine/n_xingxiangkapai16_2015.png", 150, 34, Look::NamePlate, {60, 150, 149, 255}, {45, 25, 15, 255}, u8"牧师", 30},
    {"ui/divine/n_xingxiangkapai16_2011.png", 150, 34, Look::NamePlate, {62, 134, 163, 255}, {45, 25, 15, 255}, u8"战神", 30},
    {"ui/divine/n_xingxiangkapai16_2300.png", 150, 34, Look::NamePlate, {69, 117, 173, 255}, {45, 25, 15, 255}, u8"烈焰", 30},
    {"ui/divine/n_xingxiangkapai16_2302.png", 150, 34, Look::NamePlate, {80, 100, 178, 255}, {45, 25, 15, 255}, u8"寒冰", 30},
    {"ui/divine/n_xingxiangkapai16_2013.png", 150, 34, Look::NamePlate, {95, 85, 179, 255}, {45, 25, 15, 255}, u8"雷霆", 30},
    {"ui/divine/n_xingxiangkapai16_2307.png", 150, 34, Look::NamePlate, {111, 72, 175, 255}, {45, 25, 15, 255}, u8"疾风", 30},
    {"ui/divine/n_xingxiangkapai16_2029.png", 150, 34, Look::NamePlate, {128, 64, 167, 255}, {45, 25, 15, 255}, u8"大地", 30},
    {"ui/divine/n_xingxiangkapai16_2008.png", 150, 34, Look::NamePlate, {144, 60, 154, 255}, {45, 25, 15, 255}, u8"晨星", 30},
    {"ui/divine/n_xingxiangkapai16_2009.png", 150, 34, Look::NamePlate, {159, 61, 139, 255}, {45, 25, 15, 255}, u8"暮星", 30},
    {"ui/divine/n_xingxiangkapai16_2019.png", 150, 34, Look::NamePlate, {170, 66, 122, 255}, {45, 25, 15, 255}, u8"北斗", 30},
    {"ui/divine/n_xingxiangkapai16_2006.png", 150, 34, Look::NamePlate, {177, 76, 105, 255}, {45, 25, 15, 255}, u8"天狼", 30},
    // The chat lines' channel badges: world, area, private, system and guild, each with its word.
    {"ui/chat/n_duihua11.png", 40, 22, Look::Button, {0, 140, 220, 255}, {0, 80, 140, 255}, u8"世界", 15},
    {"ui/chat/n_duihua12.png", 40, 22, Look::Button, {170, 70, 190, 255}, {100, 40, 120, 255}, u8"区域", 15},
    {"ui/chat/n_duihua13.png", 40, 22, Look::Button, {130, 30, 160, 255}, {80, 15, 100, 255}, u8"私聊", 15},
    {"ui/chat/n_duihua14.png", 40, 22, Look::Button, {200, 20, 20, 255}, {120, 10, 10, 255}, u8"系统", 15},
    {"ui/chat/n_duihua18.png", 40, 22, Look::Button, {210, 140, 0, 255}, {130, 85, 0, 255}, u8"公会", 15},
    // The first-recharge screen: its recharge and claim buttons and its close button; the VIP
    // pages' headers over the privileges and over the gift (the level's glyph sits at their left).
    {"ui/activity/firstcharge/ui_huodong002.png", 150, 56, Look::Button, {200, 120, 40, 255}, {140, 80, 25, 255},
     u8"立即充值", 24},
    {"ui/activity/firstcharge/ui_huodong003.png", 150, 56, Look::Button, {70, 150, 80, 255}, {40, 100, 50, 255},
     u8"领取奖励", 24},
    {"ui/activity/firstcharge/ui_huodong004.png", 44, 44, Look::CloseButton, {180, 60, 50, 255}, {240, 235, 225, 255}},
    // The first page's picture with the game's title, and the loading page's logo plate.
    {"defaultBg.png", 640, 960, Look::StartImage, {40, 30, 90, 255}, {140, 70, 50, 255}, u8"TOVRA", 132},
    {"ui/login/FP_loadresource.png", 320, 120, Look::Plate, {120, 30, 30, 255}, {230, 190, 80, 255}, u8"TOVRA", 64},
    // The heads-up layer's function icons and main menu entries, each with the word of what it opens,
    // and the mail button.
    {"ui/icon/goal.png", 72, 72, Look::Icon, {200, 60, 60, 255}, {100, 30, 30, 255}, u8"目标", 20},
    {"ui/icon/activity.png", 72, 72, Look::Icon, {220, 130, 30, 255}, {110, 65, 15, 255}, u8"活动", 20},
    {"ui/icon/daily.png", 72, 72, Look::Icon, {200, 190, 30, 255}, {100, 95, 15, 255}, u8"日常", 20},
    {"ui/icon/arena.png", 72, 72, Look::Icon, {120, 190, 40, 255}, {60, 95, 20, 255}, u8"竞技", 20},
    {"ui/icon/elitecopy.png", 72, 72, Look::Icon, {40, 160, 90, 255}, {20, 80, 45, 255}, u8"精英", 20},
    {"ui/icon/mall.png", 72, 72, Look::Icon, {30, 160, 170, 255}, {15, 80, 85, 255}, u8"商店", 20},
    {"ui/icon/sevenday.png", 72, 72, Look::Icon, {40, 110, 200, 255}, {20, 55, 100, 255}, u8"七日", 20},
    {"ui/icon/firstCharge.png", 72, 72, Look::Icon, {90, 60, 210, 255}, {45, 30, 105, 255}, u8"首充", 20},
    {"ui/icon/boss.png", 72, 72, Look::Icon, {150, 50, 190, 255}, {75, 25, 95, 255}, u8"BOSS", 20},
    {"ui/icon/moneyTree.png", 72, 72, Look::Icon, {200, 60, 160, 255}, {100, 30, 80, 255}, u8"摇钱树", 16},
    {"ui/icon/reward.png", 72, 72, Look::Icon, {150, 110, 70, 255}, {75, 55, 35, 255}, u8"奖励", 20},
    {"ui/icon/recharge.png", 72, 72, Look::Icon, {110, 110, 130, 255}, {55, 55, 65, 255}, u8"充值", 20},
    {"ui/icon/signin.png", 72, 72, Look::Icon, {80, 140, 110, 255}, {40, 70, 55, 255}, u8"签到", 20},
    {"ui/icon/muse.png", 72, 72, Look::Icon, {170, 150, 120, 255}, {85, 75, 60, 255}, u8"冥想", 20},
    {"ui/icon/attribute.png", 72, 72, Look::Disc, {180, 70, 50, 255}, {0, 0, 0, 0}, u8"背包", 24},
    {"ui/icon/mercenary.png", 72, 72, Look::Disc, {190, 140, 40, 255}, {0, 0, 0, 0}, u8"佣兵", 24},
    {"ui/icon/skill.png", 72, 72, Look::Disc, {60, 150, 60, 255}, {0, 0, 0, 0}, u8"技能", 24},
    {"ui/icon/forge.png", 72, 72, Look::Disc, {60, 130, 170, 255}, {0, 0, 0, 0}, u8"锻造", 24},
    {"ui/icon/guild.png", 72, 72, Look::Disc, {80, 80, 180, 255}, {0, 0, 0, 0}, u8"公会", 24},
    {"ui/icon/embattle.png", 72, 72, Look::Disc, {140, 70, 170, 255}, {0, 0, 0, 0}, u8"布阵", 24},
    {"ui/icon/worldmap.png", 72, 72, Look::Disc, {40, 150, 150, 255}, {0, 0, 0, 0}, u8"地图", 24},
    {"ui/icon/rank.png", 72, 72, Look::Disc, {170, 60, 110, 255}, {0, 0, 0, 0}, u8"排行", 24},
    {"ui/icon/task.png", 72, 72, Look::Disc, {150, 120, 60, 255}, {0, 0, 0, 0}, u8"任务", 24},
    {"ui/icon/system.png", 72, 72, Look::Disc, {100, 100, 110, 255}, {0, 0, 0, 0}, u8"系统", 24},
    {"ui/icon/randomTask.png", 72, 72, Look::Disc, {60, 170, 110, 255}, {0, 0, 0, 0}, u8"色子", 20},
    {"ui/icon/assistant.png", 72, 72, Look::Disc, {170, 110, 160, 255}, {0, 0, 0, 0}, u8"助手", 20},
    {"ui/main/ui_zhujiemian26.png", 60, 60, Look::Icon, {200, 160, 80, 255}, {120, 90, 40, 255}, u8"邮件", 18},
    // The copy menu of the map scene: leave, skills, stance and inspire.
    {"ui/icon/nui_icon69.png", 64, 64, Look::Disc, {170, 50, 50, 255}, {0, 0, 0, 0}, u8"离开", 22},
    {"ui/icon/nui_icon72.png", 64, 64, Look::Disc, {60, 110, 190, 255}, {0, 0, 0, 0}, u8"技能", 22},
    {"ui/icon/nui_icon86.png", 64, 64, Look::Disc, {70, 150, 80, 255}, {0, 0, 0, 0}, u8"布阵", 22},
    {"ui/icon/nui_icon68.png", 64, 64, Look::Disc, {210, 160, 40, 255}, {0, 0, 0, 0}, u8"鼓舞", 22},
    // The VIP pages' level glyphs: cell i shows level i + 1, the header's words follow it.
    {"ui/vip/nui_vip8.png", 300, 36, Look::Cells, {0, 0, 0, 0}, {0, 0, 0, 0}, u8"1|2|3|4|5|6|7|8|9|10", 24},
    // The chat's VIP level digits, 12 points a digit: laid over the gold end of the VIP badge and
    // past it, light with a dark rim, so they read on the gold and on the chat's dark page alike.
    {"ui/vip/n_vip2_1.png", 12, 20, Look::Cells, {0, 0, 0, 0}, {0, 0, 0, 0}, u8"1", 16},
    {"ui/vip/n_vip2_2.png", 12, 20, Look::Cells, {0, 0, 0, 0}, {0, 0, 0, 0}, u8"2", 16},
    {"ui/vip/n_vip2_3.png", 12, 20, Look::Cells, {0, 0, 0, 0}, {0, 0, 0, 0}, u8"3", 16},
    {"ui/vip/n_vip2_4.png", 12, 20, Look::Cells, {0, 0, 0, 0}, {0, 0, 0, 0}, u8"4", 16},
    {"ui/vip/n_vip2_5.png", 12, 20, Look::Cells, {0, 0, 0, 0}, {0, 0, 0, 0}, u8"5", 16},
    {"ui/vip/n_vip2_6.png", 12, 20, Look::Cells, {0, 0, 0, 0}, {0, 0, 0, 0}, u8"6", 16},
    {"ui/vip/n_vip2_7.png", 12, 20, Look::Cells, {0, 0, 0, 0}, {0, 0, 0, 0}, u8"7", 16},
    {"ui/vip/n_vip2_8.png", 12, 20, Look::Cells, {0, 0, 0, 0}, {0, 0, 0, 0}, u8"8", 16},
    {"ui/vip/n_vip2_9.png", 12, 20, Look::Cells, {0, 0, 0, 0}, {0, 0, 0, 0}, u8"9", 16},
    {"ui/vip/n_vip2_10.png", 24, 20, Look::Cells, {0, 0, 0, 0}, {0, 0, 0, 0}, u8"10", 16},
    {"ui/vip/n_vip2_11.png", 24, 20, Look::Cells, {0, 0, 0, 0}, {0, 0, 0, 0}, u8"11", 16},
    {"ui/vip/n_vip2_12.png", 24, 20, Look::Cells, {0, 0, 0, 0}, {0, 0, 0, 0}, u8"12", 16},
    {"ui/vip/n_vip2_13.png", 24, 20, Look::Cells, {0, 0, 0, 0}, {0, 0, 0, 0}, u8"13", 16},
    {"ui/vip/n_vip2_14.png", 24, 20, Look::Cells, {0, 0, 0, 0}, {0, 0, 0, 0}, u8"14", 16},
    {"ui/vip/n_vip2_15.png", 24, 20, Look::Cells, {0, 0, 0, 0}, {0, 0, 0, 0}, u8"15", 16},
    // The VIP strip's level digits, 0 to 9, in the same strokes as the pages' level glyphs.
    {"ui/vip/nui_vip18.png", 320, 36, Look::Cells, {0, 0, 0, 0}, {0, 0, 0, 0}, u8"0|1|2|3|4|5|6|7|8|9", 30},
    {"ui/vip/nui_vip5.png", 200, 44, Look::Panel, {110, 60, 30, 255}, {210, 160, 80, 255}, u8"级特权", 22},
    {"ui/vip/nui_vip6.png", 200, 44, Look::Panel, {110, 60, 30, 255}, {210, 160, 80, 255}, u8"级礼包", 22},
    // The guild hall's plaque over the declaration.
    {"ui/guild/n_gonghui13.png", 220, 40, Look::Plate, {120, 35, 30, 250}, {230, 190, 90, 255}, u8"公会宣言", 24},
    // The talent replacement screen's title.
    {"ui/server/ui_fuwuqi02.png", 220, 42, Look::Plate, {120, 70, 30, 250}, {240, 200, 110, 255},
     u8"天赋更换", 26},
    // The attribute table of the role screen and of another player's mercenary popup: the screens write
    // the values right of these captions and the experience bar along the bottom.
    {"ui/renwushuxing/n_renwushuxing05.png", 530, 490, Look::AttributeTable, {48, 38, 30, 240},
     {170, 130, 70, 255}},
    // The arena's frame, 6 points lower than the screen: the panels standing 3 below its foot stay on
    // the screen. The screen puts no title on its band: the band carries the arena's name.
    {"ui/pvp/nui_pvp04.png", 1136, 634, Look::ArenaFrame, {110, 60, 30, 235}, {150, 100, 45, 255}, u8"竞技场", 30},
};

// The captions of the attribute table, right-aligned to end before the values the screens write (points
// from the picture's lower left corner: the values' left edge and lower edge), and the experience caption.
struct TableCaption {
    const char* text;
    int valueX;
    int valueY;
};
const TableCaption kAttributeCaptions[] = {
    {u8"生命：", 155, 449}, {u8"物攻：", 155, 414}, {u8"法强：", 155, 379},
    {u8"护甲：", 415, 449}, {u8"抗性：", 415, 414}, {u8"速度：", 415, 379},
    {u8"命中：", 155, 295}, {u8"暴击：", 155, 260}, {u8"暴伤：", 155, 225}, {u8"物穿：", 155, 190},
    {u8"回血：", 155, 155}, {u8"韧性：", 415, 295}, {u8"躲闪：", 415, 260}, {u8"抵抗：", 415, 225},
    {u8"法穿：", 415, 190}, {u8"反伤：", 415, 155}, {u8"经验：", 104, 20},
};
constexpr int kTableCaptionSize = 18;
// The two boxes of the groups and the experience trough, as (left, bottom, width, height) in points.
// The role screen lays the experience fill, 6 high, at (104, 26) and centres the experience
// figures, in a font 23 points high, at 34 up the table: the trough runs from 22 to 46, round both.
const int kAttributeBoxes[][4] = {{20, 368, 490, 114}, {20, 144, 490, 186}, {102, 22, 387, 24}};

// Where the head panel's figures stand, in points from the frame's lower left corner (the left end
// of each figure's line and the bottom of its line), and the heights of their lines: each mark
// ends 4 points left of its figure, centred on its line.
struct HeadFrameMark {
    int x;
    int y;
    int lineHeight;
};
const HeadFrameMark kHeadGoldMark = {160, 31, 18};
const HeadFrameMark kHeadDiamondMark = {239, 31, 18};
const HeadFrameMark kHeadPowerMark = {213, 70, 26};

// Pictures only the tests use: flat colours whose pixels a test can count.
const PictureRow kTestPictures[] = {
    {"ui/solid_white_100x100.png", 100, 100, Look::Solid, {255, 255, 255, 255}, {0, 0, 0, 0}},
    {"ui/solid_green_40x40.png", 40, 40, Look::Solid, {0, 255, 0, 255}, {0, 0, 0, 0}},
    {"ui/klib/list_item_100x40.png", 100, 40, Look::Panel, {40, 90, 170, 255}, {200, 210, 230, 255}},
    {"ui/klib/list_item_pressed_100x40.png", 100, 40, Look::Panel, {220, 170, 40, 255}, {250, 240, 200, 255}},
    {"ui/klib/list_item_60x60.png", 60, 60, Look::Panel, {60, 150, 80, 255}, {210, 235, 210, 255}},
    {"ccb/klib_dot_20x20.png", 20, 20, Look::Solid, {0, 255, 0, 255}, {0, 0, 0, 0}},
    // The first-recharge picture the shop tests and the local world serve as a downloaded item image.
    {"ui/shop/first_charge_900x460.png", 900, 460, Look::GiftPlate, {130, 30, 30, 255}, {214, 170, 84, 255},
     u8"首充大礼  充值即送", 34},
    // The buy-item dialog's background at the size its layout assumes.
    {"ui/tishixinxi/n_tishixinxi1.png", 514, 404, Look::Panel, {50, 40, 30, 245}, {150, 115, 60, 255}},
};

class Canvas {
  public:
    Canvas(int width, int height) : m_nWidth(width), m_nHeight(height), m_vPixels(size_t(width) * height * 4, 0) {}
    int width() const { return m_nWidth; }
    int height() const { return m_nHeight; }
    // x from the left, y from the top.
    void set(int x, int y, const Color4& c) {
        if (x < 0 || y < 0 || x >= m_nWidth || y >= m_nHeight) return;
        unsigned char* p = &m_vPixels[(size_t(y) * m_nWidth + x) * 4];
        p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
    }
    Color4 get(int x, int y) const {
        const unsigned char* p = &m_vPixels[(size_t(y) * m_nWidth + x) * 4];
        return Color4(p[0], p[1], p[2], p[3]);
    }
    bool save(const std::string& path) const {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        return engine::PngFile::write(path, m_nWidth, m_nHeight, m_vPixels.data());
    }

  private:
    int m_nWidth;
    int m_nHeight;
    std::vector<unsigned char> m_vPixels;
};

unsigned char clampByte(int v) {
    return static_cast<unsigned char>(std::clamp(v, 0, 255));
}

Color4 shade(const Color4& c, int add) {
    return Color4(clampByte(c.r + add), clampByte(c.g + add), clampByte(c.b + add), c.a);
}

// Distance outside a rounded rectangle inset by `inset` (negative inside).
float roundedDistance(float x, float y, float w, float h, float radius, float inset) {
    float left = inset + radius, right = w - inset - radius;
    float bottom = inset + radius, top = h - inset - radius;
    float dx = std::max({left - x, 0.0f, x - right});
    float dy = std::max({bottom - y, 0.0f, y - top});
    if (dx > 0 || dy > 0) return std::sqrt(dx * dx + dy * dy) - radius;
    return -std::min({x - inset, w - inset - x, y - inset, h - inset - y});
}

void drawButton(Canvas& c, const PictureRow& row) {
    const float w = float(c.width()), h = float(c.height());
    const float radius = std::min(h / 4, 12.0f);
    for (int y = 0; y < c.height(); ++y) {
        for (int x = 0; x < c.width(); ++x) {
            float px = x + 0.5f, py = y + 0.5f;
            float d = roundedDistance(px, py, w, h, radius, 1);
            if (d > 1) continue;
            if (d > 0) {
                c.set(x, y, Color4(row.detail.r, row.detail.g, row.detail.b, 100));  // faint outer ring
            } else if (d > -3) {
                c.set(x, y, row.detail);
            } else {
                c.set(x, y, py < h / 3 ? shade(row.body, 25) : row.body);  // lighter top band (y from the top)
            }
        }
    }
}

void drawCheckBox(Canvas& c, const PictureRow& row, bool ticked) {
    const int n = c.width();
    for (int y = 0; y < c.height(); ++y) {
        for (int x = 0; x < n; ++x) {
            bool border = x < 2 || y < 2 || x >= n - 2 || y >= c.height() - 2;
            c.set(x, y, border ? row.detail : row.body);
        }
    }
    if (!ticked) return;
    const Color4 tick(90, 200, 90, 255);
    for (int x = 6; x < n - 5; ++x) {
        // Down from (6, n/2) to (n*0.4, n-8), then up to (n-6, 7); three pixels thick.
        float split = n * 0.4f;
        float y = x < split ? n / 2.0f + (x - 6) * ((n - 8) - n / 2.0f) / (split - 6)
                            : (n - 8) - (x - split) * ((n - 8) - 7) / ((n - 6) - split);
        for (int t = -1; t <= 1; ++t) c.set(x, int(y) + t, tick);
    }
}

void drawDisc(Canvas& c, const Color4& colour, float outer, float inner, bool gap) {
    const float cx = c.width() / 2.0f, cy = c.height() / 2.0f;
    for (int y = 0; y < c.height(); ++y) {
        for (int x = 0; x < c.width(); ++x) {
            float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
            float r = std::sqrt(dx * dx + dy * dy);
            if (r > outer || r < inner) continue;
            if (gap && dx > 0 && dy < 0) continue;  // the spinner's missing quarter (upper right)
            c.set(x, y, colour);
        }
    }
}

void drawClose(Canvas& c, const PictureRow& row) {
    drawDisc(c, row.body, c.width() / 2.0f - 1, 0, false);
    const int n = c.width();
    for (int i = n / 4; i < n - n / 4; ++i) {
        for (int t = -2; t <= 2; ++t) {
            c.set(i + t, i, row.detail);
            c.set(n - 1 - i + t, i, row.detail);
        }
    }
}

void drawBack(Canvas& c, const PictureRow& row) {
    drawDisc(c, row.body, c.width() / 2.0f - 1, 0, false);
    const int n = c.width();
    // Two strokes from the middle of the left third to the upper and lower right.
    for (int i = 0; i <= n / 4; ++i) {
        for (int t = -2; t <= 2; ++t) {
            c.set(n / 3 + i, n / 2 - i + t, row.detail);
            c.set(n / 3 + i, n / 2 + i + t, row.detail);
        }
    }
}

void drawPanel(Canvas& c, const PictureRow& row) {
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
            bool border = x < 6 || y < 6 || x >= c.width() - 6 || y >= c.height() - 6;
            c.set(x, y, border ? row.detail : row.body);
        }
}

// A padlock in the middle of the panel: a body 0.4 of the picture across and 0.3 high whose top
// is at the middle, a shackle (a half ring with legs down to the body) over it, both in the
// detail darkened, and a keyhole of body in the lock's middle.
void drawLockedSlot(Canvas& c, const PictureRow& row) {
    drawPanel(c, row);
    const float w = float(c.width()), h = float(c.height());
    const float cx = w / 2, top = h / 2, bodyW = w * 0.4f, bodyH = h * 0.3f;
    const float outer = w * 0.15f, inner = outer - std::max(3.0f, w * 0.06f);
    const Color4 metal = shade(row.detail, -20);
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
            const float px = x + 0.5f, py = y + 0.5f, dx = px - cx;
            const bool body = std::fabs(dx) <= bodyW / 2 && py >= top && py <= top + bodyH;
            const float ay = py < top ? top - py : 0;
            const float d = std::sqrt(dx * dx + ay * ay);
            const bool shackle = py < top && py >= top - outer && d <= outer && d >= inner;
            if (!body && !shackle) continue;
            const float kx = dx, ky = py - (top + bodyH * 0.4f);
            const bool hole = body && (kx * kx + ky * ky <= 9 || (std::fabs(kx) <= 1.5f && ky >= 0 && ky <= bodyH * 0.35f));
            c.set(x, y, hole ? row.body : metal);
        }
}

// The field frame: stretched to a field's height and stacked at a step a little shorter than
// it, the frames still stand apart, as the clear edge takes the difference.
void drawFieldFrame(Canvas& c, const PictureRow& row) {
    constexpr int kClear = 3;
    constexpr int kBorder = 4;
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
            const int edge = std::min({x, y, c.width() - 1 - x, c.height() - 1 - y});
            c.set(x, y, edge < kClear ? Color4(0, 0, 0, 0) : edge < kClear + kBorder ? row.detail : row.body);
        }
}

unsigned char mix(unsigned char a, unsigned char b, int num, int den) {
    return static_cast<unsigned char>(a + (int(b) - int(a)) * num / den);
}

// A bar end with its rounded side at the top (row 0).
void drawCap(Canvas& c, const PictureRow& row, bool roundAtTop) {
    for (int y = 0; y < row.height; ++y)
        for (int x = 0; x < row.width; ++x) c.set(x, y, row.body);
    for (int i = 0; i < 2; ++i) {
        int y = roundAtTop ? i : row.height - 1 - i;
        int cut = 2 - i;  // two pixels cut in the outer row, one in the next
        for (int x = 0; x < cut; ++x) {
            c.set(x, y, Color4(0, 0, 0, 0));
            c.set(row.width - 1 - x, y, Color4(0, 0, 0, 0));
        }
        if (i == 1) {
            for (int x = cut; x < row.width - cut; ++x) c.set(x, y, row.detail);
        }
    }
}

void drawMatFrame(Canvas& c, const PictureRow& row) {
    const int sideMat = 18, topMat = 12, border = 6;
    const Color4 line = shade(row.detail, 50);
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
            const int across = std::min(x, c.width() - 1 - x), up = c.height() - 1 - y;
            if (across >= sideMat && y >= topMat && up >= border) continue;
            const bool edge = across < border || y < border || up < border;
            const bool rim = across >= sideMat - 2 && y >= topMat - 2;
            c.set(x, y, edge ? row.detail : rim ? line : row.body);
        }
}

void drawBackdrop(Canvas& c, const PictureRow& row) {
    const int frame = 6;
    for (int y = 0; y < row.height; ++y) {
        Color4 line(mix(row.body.r, row.detail.r, y, row.height), mix(row.body.g, row.detail.g, y, row.height),
                    mix(row.body.b, row.detail.b, y, row.height), 255);
        for (int x = 0; x < row.width; ++x) {
            bool edge = x < frame || y < frame || x >= row.width - frame || y >= row.height - frame;
            c.set(x, y, edge ? row.detail : line);
        }
    }
}

// The middles of the world map's town buttons on its picture, counted from its top left: the city
// table's positions (with the 88 the map adds across) plus half a 72 x 64 button, new village first,
// then the morning-wind town and the sunset city.
constexpr int kWorldMapTowns[][2] = {{204, 408}, {454, 228}, {724, 348}};

// A small fixed hash of a point, 0 to 255, for the specks of grass and the woods.
int speck(int x, int y) {
    unsigned v = unsigned(x) * 73856093u ^ unsigned(y) * 19349663u;
    v ^= v >> 13;
    v *= 0x5bd1e995u;
    return int((v ^ (v >> 15)) & 0xff);
}

float segmentDistance(float px, float py, float ax, float ay, float bx, float by) {
    const float dx = bx - ax, dy = by - ay;
    const float t = std::clamp(((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
    return std::hypot(ax + t * dx - px, ay + t * dy - py);
}

void drawWorldMap(Canvas& c, const PictureRow& row) {
    const int w = c.width(), h = c.height(), frame = 6;
    const Color4 sea(52, 96, 140, 255), shore(214, 196, 140, 255), grass = row.body, hill(110, 112, 82, 255),
        peak(232, 232, 224, 255), wood(38, 78, 48, 255), river(70, 126, 176, 255), road(196, 164, 108, 255);
    const float cx = w / 2.0f, cy = h / 2.0f;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (x < frame || y < frame || x >= w - frame || y >= h - frame) {
                c.set(x, y, row.detail);
                continue;
            }
            // The land: a rounded island whose coast wobbles, in a sea that shows at the corners.
            const float nx = (x - cx) / (w * 0.5f), ny = (y - cy) / (h * 0.5f);
            const float coast = 1.0f + 0.06f * std::sin(x * 0.045f) + 0.05f * std::cos(y * 0.06f + x * 0.01f);
            const float d = std::pow(std::pow(std::abs(nx), 3.0f) + std::pow(std::abs(ny), 3.0f), 1.0f / 3.0f);
            Color4 colour = d > coast ? sea : d > coast - 0.03f ? shore : shade(grass, speck(x, y) % 3 == 0 ? 10 : 0);
            if (d > coast && speck(x / 6, y / 3) % 17 == 0) colour = shade(sea, 30);  // waves
            c.set(x, y, colour);
        }
    }
    const auto onLand = [&](int x, int y) {
        const Color4 at = c.get(x, y);
        return at.r == grass.r || at.r == shade(grass, 10).r;
    };
    // Hills along the north, snow on the highest, and woods in the south-east.
    const int hills[][3] = {{150, 130, 46}, {230, 110, 38}, {600, 110, 52}, {680, 135, 40}, {760, 120, 34},
                            {320, 470, 30}};
    for (const auto& m : hills) {
        for (int y = m[1] - m[2]; y <= m[1]; ++y)
            for (int x = m[0] - m[2]; x <= m[0] + m[2]; ++x) {
                const int up = m[1] - y, half = m[2] - up;
                if (std::abs(x - m[0]) > half || !onLand(x, y)) continue;
                c.set(x, y, up > m[2] * 2 / 3 ? peak : x < m[0] ? shade(hill, 18) : hill);
            }
    }
    for (int y = 380; y < h - 70; y += 14)
        for (int x = 520; x < w - 120; x += 16) {
            if (speck(x, y) % 3 == 0) continue;
            const int ox = x + speck(y, x) % 7, oy = y + speck(x + 1, y) % 5;
            for (int dy = -6; dy <= 6; ++dy)
                for (int dx = -6; dx <= 6; ++dx)
                    if (dx * dx + dy * dy <= 30 && onLand(ox + dx, oy + dy)) c.set(ox + dx, oy + dy, wood);
        }
    // A river from the northern hills to the western sea, under the roads.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float bend = 236 - (y - 112) * 0.3f + 50 * std::sin((y - 112) * 0.012f);
            if (std::abs(x - bend) < 4 + y / 120.0f && y > 112 && (onLand(x, y) || c.get(x, y).r == shore.r))
                c.set(x, y, river);
        }
    // The roads: the new village to the morning-wind town to the sunset city, dashed.
    for (int i = 0; i + 1 < 3; ++i) {
        const float ax = kWorldMapTowns[i][0], ay = kWorldMapTowns[i][1];
        const float bx = kWorldMapTowns[i + 1][0], by = kWorldMapTowns[i + 1][1];
        for (int y = int(std::min(ay, by)) - 6; y <= int(std::max(ay, by)) + 6; ++y)
            for (int x = int(std::min(ax, bx)) - 6; x <= int(std::max(ax, bx)) + 6; ++x) {
                if (x < frame || y < frame || x >= w - frame || y >= h - frame) continue;
                const float along = std::hypot(x - ax, y - ay);
                const float dist = segmentDistance(x + 0.5f, y + 0.5f, ax, ay, bx, by);
                if (dist < 2.5f && int(along) % 18 < 12) c.set(x, y, road);
                else if (dist < 3.5f && int(along) % 18 < 12) c.set(x, y, shade(road, -60));
            }
    }
}

void drawPlate(Canvas& c, const PictureRow& row) {
    const int w = c.width(), h = c.height();
    const Color4 light = shade(row.body, 70);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (std::min(x, w - 1 - x) + std::min(y, h - 1 - y) < 6) continue;  // cut corners
            if (std::min({x, y, w - 1 - x, h - 1 - y}) < 2) {
                c.set(x, y, row.detail);
            } else {
                c.set(x, y, std::abs(y - h / 2) < h / 8 ? light : row.body);
            }
        }
    }
}

void drawNamePlate(Canvas& c, const PictureRow& row) {
    const int w = c.width(), h = c.height();
    const Color4 fill(int(row.body.r * 0.25 + 250 * 0.75), int(row.body.g * 0.25 + 242 * 0.75),
                      int(row.body.b * 0.25 + 220 * 0.75), 255);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (std::min(x, w - 1 - x) + std::min(y, h - 1 - y) < 5) continue;  // cut corners
            c.set(x, y, std::min({x, y, w - 1 - x, h - 1 - y}) < 2 ? row.body : fill);
        }
    }
}

// A stamp plate: a rectangle with slightly rounded corners, from the edge in an outer rim, a thin
// light line, then the body. It is opaque to its corners' rounding, so the button it is laid on
// does not show around it.
void drawSeal(Canvas& c, const PictureRow& row) {
    const Color4 inner = shade(row.body, 40);
    const float r = 6.0f;
    for (int y = 0; y < c.height(); ++y) {
        for (int x = 0; x < c.width(); ++x) {
            const float dx = std::max({r - (x + 0.5f), (x + 0.5f) - (c.width() - r), 0.0f});
            const float dy = std::max({r - (y + 0.5f), (y + 0.5f) - (c.height() - r), 0.0f});
            const float corner = std::sqrt(dx * dx + dy * dy);
            if (corner > r) continue;
            const float edge = std::min({float(x), float(y), float(c.width() - 1 - x), float(c.height() - 1 - y)});
            const float in = corner > 0.0f ? std::min(edge, r - corner) : edge;
            c.set(x, y, in < 3.0f ? row.detail : in < 4.5f ? inner : row.body);
        }
    }
}

void drawBanner(Canvas& c, const PictureRow& row) {
    const int w = c.width(), h = c.height();
    const int tail = h / 5;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const float depth = float(h - 1 - y);  // up from the bottom edge
            if (depth < tail - std::fabs(x - (w - 1) / 2.0f) * tail / (w / 2.0f)) continue;  // the swallowtail
            c.set(x, y, x < 3 || x >= w - 3 || y < 3 ? row.detail : row.body);
        }
    }
}

// Blends one colour over the canvas with the given coverage (0-255).
void blend(Canvas& c, int x, int y, const Color4& colour, int coverage) {
    if (x < 0 || y < 0 || x >= c.width() || y >= c.height() || coverage <= 0) return;
    const Color4 under = c.get(x, y);
    auto mix = [&](unsigned char over, unsigned char below) {
        return clampByte((over * coverage + below * (255 - coverage)) / 255);
    };
    c.set(x, y, Color4(mix(colour.r, under.r), mix(colour.g, under.g), mix(colour.b, under.b),
                       std::max<unsigned char>(under.a, clampByte(coverage))));
}

// Draws a line of text with its baseline at baseY, centred on centreX: a dark outline, two
// pixels wide (one below 20 pixels, where two would be as thick as the strokes), then the light fill.
void drawLine(Canvas& c, const std::vector<uint32_t>& codes, int size, int centreX, int baseY) {
    engine::FontFace& face = engine::FontFace::instance();
    int width = 0;
    for (uint32_t code : codes) width += face.glyph(code, size).advance;
    const Color4 fill(255, 250, 235, 255), outline(50, 30, 15, 255);
    const int rim = size < 20 ? 1 : 2;
    for (int pass = 0; pass < 2; ++pass) {
        int pen = centreX - width / 2;
        for (uint32_t code : codes) {
            const engine::FontFace::Glyph& g = face.glyph(code, size);
            for (int gy = 0; gy < g.rows; ++gy) {
                for (int gx = 0; gx < g.width; ++gx) {
                    const int cover = g.coverage[size_t(gy) * g.width + gx];
                    if (cover == 0) continue;
                    const int x = pen + g.left + gx, y = baseY - g.top + gy;
                    if (pass == 0) {
                        for (int dy = -rim; dy <= rim; ++dy)
                            for (int dx = -rim; dx <= rim; ++dx) blend(c, x + dx, y + dy, outline, cover);
                    } else {
                        blend(c, x, y, fill, cover);
                    }
                }
            }
            pen += g.advance;
        }
    }
}

// A name plate's words: the glyphs in the detail colour, each laid three times a pixel apart
// across and down, so that the strokes are some three pixels thick and still show where the
// plate is drawn at two fifths of its size; no outline, which would close the gaps between them.
void drawHeavyWords(Canvas& c, const PictureRow& row) {
    engine::FontFace& face = engine::FontFace::instance();
    const std::vector<uint32_t> codes = engine::TextLayout::decodeUtf8(row.words);
    const int size = row.wordSize;
    int width = 0;
    for (uint32_t code : codes) width += face.glyph(code, size).advance;
    const int baseY = (c.height() + face.ascender(size) - face.lineHeight(size) / 4) / 2;
    int pen = c.width() / 2 - (width + 1) / 2;
    for (uint32_t code : codes) {
        const engine::FontFace::Glyph& g = face.glyph(code, size);
        for (int gy = 0; gy < g.rows; ++gy) {
            for (int gx = 0; gx < g.width; ++gx) {
                const int cover = g.coverage[size_t(gy) * g.width + gx];
                if (cover == 0) continue;
                const int x = pen + g.left + gx, y = baseY - g.top + gy;
                for (int d = 0; d < 3; ++d) blend(c, x + (d == 1), y + (d == 2), row.detail, cover);
            }
        }
        pen += g.advance;
    }
}

// The sign-in calendar's sheet. Its day cells are 38 wide and 6 apart from 13 in, their first row 88
// under the sheet's top, the month's name centred 23 under it: the weekdays stand between the two,
// over the middle of each column, with a rule under them.
constexpr int kCalendarFirstColumn = 13, kCalendarColumnPitch = 44, kCalendarCellWidth = 38;
constexpr int kCalendarFirstRow = 88;

void drawCalendarSheet(Canvas& c, const PictureRow& row) {
    const int w = c.width(), h = c.height();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool corner = (x == 0 || x == w - 1) && (y == 0 || y == h - 1);
            const bool edge = std::min({x, y, w - 1 - x, h - 1 - y}) < 3;
            c.set(x, y, corner ? Color4(0, 0, 0, 0) : edge ? row.detail : row.body);
        }
    const int ruleY = kCalendarFirstRow - 6;
    for (int x = kCalendarFirstColumn; x < w - kCalendarFirstColumn; ++x) c.set(x, ruleY, row.detail);
}

void drawCalendarWeekdays(Canvas& c, const PictureRow& row) {
    engine::FontFace& face = engine::FontFace::instance();
    const Color4 ink(51, 12, 6, 255);
    const std::vector<uint32_t> codes = engine::TextLayout::decodeUtf8(row.words);
    const int baseY = kCalendarFirstRow - 12;
    for (size_t i = 0; i < codes.size(); ++i) {
        const engine::FontFace::Glyph& g = face.glyph(codes[i], row.wordSize);
        const int centre = kCalendarFirstColumn + kCalendarCellWidth / 2 + int(i) * kCalendarColumnPitch;
        const int pen = centre - g.advance / 2;
        for (int gy = 0; gy < g.rows; ++gy)
            for (int gx = 0; gx < g.width; ++gx)
                blend(c, pen + g.left + gx, baseY - g.top + gy, ink, g.coverage[size_t(gy) * g.width + gx]);
    }
}

void drawWords(Canvas& c, const PictureRow& row) {
    if (row.look == Look::NamePlate) {
        drawHeavyWords(c, row);
        return;
    }
    if (row.look == Look::CalendarSheet) {
        drawCalendarWeekdays(c, row);
        return;
    }
    engine::FontFace& face = engine::FontFace::instance();
    const std::vector<uint32_t> codes = engine::TextLayout::decodeUtf8(row.words);
    const int ascender = face.ascender(row.wordSize);
    if (row.look == Look::Banner) {
        // One character under another in the part above the swallowtail.
        const int step = row.wordSize + 4;
        int top = (c.height() * 4 / 5 - step * int(codes.size())) / 2;
        for (uint32_t code : codes) {
            drawLine(c, {code}, row.wordSize, c.width() / 2, top + ascender);
            top += step;
        }
        return;
    }
    drawLine(c, codes, row.wordSize, c.width() / 2, (c.height() + ascender - face.lineHeight(row.wordSize) / 4) / 2);
}

// A wrapped gift standing with its foot's middle at (cx, foot): a warm glow and sparkles round it, a
// box lit from the left with a wider lid, a ribbon down its front and over the lid, and a bow of
// two loops and a knot on top.
void drawGiftBox(Canvas& c, int cx, int foot) {
    const Color4 box(230, 180, 60, 255), ribbon(200, 30, 30, 255), sparkle(255, 245, 190, 255);
    const int bodyTop = foot - 128, lidTop = bodyTop - 30, bowTop = lidTop - 30;
    for (int y = bowTop; y < foot + 10; ++y) {
        for (int x = cx - 130; x < cx + 130; ++x) {
            if (x < 0 || y < 0 || x >= c.width() || y >= c.height()) continue;
            const int dx = x - cx;
            Color4 colour = c.get(x, y);
            const double glow = std::hypot(dx / 125.0, (y - (foot - 80)) / 110.0);
            if (glow < 1) {
                const double t = 0.45 * (1 - glow);
                colour = Color4(int(colour.r + (250 - colour.r) * t), int(colour.g + (170 - colour.g) * t),
                                int(colour.b + (70 - colour.b) * t), colour.a);
            }
            const bool band = std::abs(dx) < 12;
            if (y >= bodyTop && y < foot && std::abs(dx) < 92) {
                // The body: lit on the left, in shade on the right, a dark seam under the lid.
                colour = band ? ribbon : dx > 40 ? shade(box, -45) : box;
                if (y < bodyTop + 5) colour = shade(colour, -60);
                if (band && std::abs(dx) >= 9) colour = shade(ribbon, -50);
            } else if (y >= lidTop && y < bodyTop && std::abs(dx) < 104) {
                colour = band ? shade(ribbon, 25) : dx > 50 ? shade(box, -25) : shade(box, 20);
                if (y < lidTop + 4) colour = shade(colour, 35);
            } else if (y >= bowTop && y < lidTop) {
                // The loops lean outward from a round knot.
                for (int side = -1; side <= 1; side += 2) {
                    const double lx = (dx - side * 30) / 30.0, ly = (y - (lidTop - 14)) / 15.0;
                    const double loop = std::hypot(lx, ly);
                    if (loop < 1) colour = loop > 0.55 ? ribbon : shade(ribbon, -70);
                }
                if (std::hypot(dx / 12.0, (y - (lidTop - 8)) / 10.0) < 1) colour = shade(ribbon, 20);
            }
            c.set(x, y, colour);
        }
    }
    // Four-pointed sparkles about the box.
    const int sparkles[][3] = {{-118, -150, 9}, {112, -120, 7}, {-104, -20, 6}, {120, -40, 8}, {80, -175, 5}};
    for (const auto& s : sparkles) {
        for (int d = -s[2]; d <= s[2]; ++d) {
            const int w = std::abs(d) < s[2] / 3 ? 1 : 0;
            for (int k = -w; k <= w; ++k) {
                c.set(cx + s[0] + d, foot + s[1] + k, sparkle);
                c.set(cx + s[0] + k, foot + s[1] + d, sparkle);
            }
        }
    }
}

// The first-recharge picture: clear above, then a warm plate framed in detail with a banner
// across its top, right under the frame (the close button stands on its right end), and a gift box
// at its left; the rewards go along its bottom.
void drawGiftPlate(Canvas& c, const PictureRow& row) {
    const int top = 130;  // the clear band above the plate
    const int ph = c.height() - top;
    const Color4 banner(190, 60, 40, 255), bannerEdge(240, 200, 110, 255);
    for (int y = top; y < c.height(); ++y) {
        const int yy = y - top;
        for (int x = 8; x < c.width() - 8; ++x) {
            Color4 colour;
            if (yy < 6 || yy >= ph - 6 || x < 14 || x >= c.width() - 14) {
                colour = row.detail;
            } else if (yy < 76) {
                colour = yy >= 12 && yy < 70 ? banner : bannerEdge;
            } else {
                colour = shade(row.body, -40 * yy / ph);
            }
            c.set(x, y, colour);
        }
    }
    drawGiftBox(c, 150, top + 300);
    if (row.words != nullptr) {
        // The caption across the banner, its line centred on the banner's middle.
        engine::FontFace& face = engine::FontFace::instance();
        const int baseline = top + 41 - face.lineHeight(row.wordSize) / 2 + face.ascender(row.wordSize);
        drawLine(c, engine::TextLayout::decodeUtf8(row.words), row.wordSize, c.width() / 2, baseline);
    }
}

// The attribute table: the panel, the two group boxes, the experience trough and the captions.
void drawAttributeTable(Canvas& c, const PictureRow& row) {
    drawPanel(c, row);
    const Color4 box = shade(row.body, -18), rim = shade(row.detail, -40);
    for (const auto& b : kAttributeBoxes) {
        const int top = c.height() - b[1] - b[3];
        for (int y = top; y < top + b[3]; ++y)
            for (int x = b[0]; x < b[0] + b[2]; ++x) {
                const bool edge = x == b[0] || y == top || x == b[0] + b[2] - 1 || y == top + b[3] - 1;
                c.set(x, y, edge ? rim : box);
            }
    }
    engine::FontFace& face = engine::FontFace::instance();
    const int lineHeight = face.lineHeight(kTableCaptionSize);
    const int ascender = face.ascender(kTableCaptionSize);
    for (const TableCaption& caption : kAttributeCaptions) {
        const std::vector<uint32_t> codes = engine::TextLayout::decodeUtf8(caption.text);
        int width = 0;
        for (uint32_t code : codes) width += face.glyph(code, kTableCaptionSize).advance;
        // On the values' line: its top a line height above their lower edge.
        const int top = c.height() - caption.valueY - lineHeight;
        drawLine(c, codes, kTableCaptionSize, caption.valueX - 6 - width / 2, top + ascender);
    }
}

// One word a cell, each centred in its cell on the picture's middle line.
// An offer row's two bars, as the cap over their left ends sees them: their height and their tops from
// the cap's top.
constexpr int kCaptionBarHeight = 16;
constexpr int kCaptionBarTops[] = {6, 36};

void drawBarCaptions(Canvas& c, const PictureRow& row) {
    const int w = c.width(), h = c.height();
    for (int y = 2; y < h - 2; ++y)
        for (int x = 0; x < std::min(w, 8); ++x)
            if (x < 2 || y < 4 || y >= h - 4) c.set(x, y, row.detail);
    engine::FontFace& face = engine::FontFace::instance();
    // The plates' baseline, one point lower: so the small glyphs stand in the middle of the bar.
    const int baseOffset = (kCaptionBarHeight + face.ascender(row.wordSize) - face.lineHeight(row.wordSize) / 4) / 2 + 1;
    std::string word;
    size_t line = 0;
    for (const char* p = row.words;; ++p) {
        if (*p != '|' && *p != '\0') {
            word += *p;
            continue;
        }
        if (line < std::size(kCaptionBarTops)) {
            const std::vector<uint32_t> codes = engine::TextLayout::decodeUtf8(word);
            int width = 0;
            for (uint32_t code : codes) width += face.glyph(code, row.wordSize).advance;
            drawLine(c, codes, row.wordSize, 10 + width / 2, kCaptionBarTops[line] + baseOffset);
        }
        ++line;
        word.clear();
        if (*p == '\0') break;
    }
}

void drawCells(Canvas& c, const PictureRow& row) {
    std::vector<std::string> words(1);
    for (const char* p = row.words; *p != '\0'; ++p) {
        if (*p == '|') {
            words.emplace_back();
        } else {
            words.back() += *p;
        }
    }
    engine::FontFace& face = engine::FontFace::instance();
    const int cell = c.width() / int(words.size());
    const int baseY = (c.height() + face.ascender(row.wordSize) - face.lineHeight(row.wordSize) / 4) / 2;
    for (size_t i = 0; i < words.size(); ++i) {
        drawLine(c, engine::TextLayout::decodeUtf8(words[i]), row.wordSize, int(i) * cell + cell / 2, baseY);
    }
}

// Drawn as the player sees it, landscape, then turned a quarter clockwise into the portrait
// picture, which the first page turns back: the landscape's left edge is the picture's top.
void drawStartImage(Canvas& c, const PictureRow& row) {
    const int w = c.height(), h = c.width();  // the landscape's size
    Canvas land(w, h);
    for (int x = 0; x < w; ++x) {
        const Color4 sky(mix(row.body.r, row.detail.r, x, w), mix(row.body.g, row.detail.g, x, w),
                         mix(row.body.b, row.detail.b, x, w), 255);
        const int hill = h - (h / 5 + std::abs((x % 240) - 120) / 4);
        for (int y = 0; y < h; ++y) land.set(x, y, y >= hill ? Color4(16, 22, 30, 255) : sky);
    }
    engine::FontFace& face = engine::FontFace::instance();
    drawLine(land, engine::TextLayout::decodeUtf8(row.words), row.wordSize, w / 2,
             h * 2 / 5 + face.ascender(row.wordSize) / 2);
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) c.set(x, y, land.get(y, h - 1 - x));
}

void drawIcon(Canvas& c, const PictureRow& row) {
    const float w = float(c.width()), h = float(c.height());
    const float radius = std::min(w, h) / 6;
    for (int y = 0; y < c.height(); ++y) {
        for (int x = 0; x < c.width(); ++x) {
            const float d = roundedDistance(x + 0.5f, y + 0.5f, w, h, radius, 1);
            if (d > 0) continue;
            c.set(x, y, d > -3 ? row.detail : y < c.height() / 3 ? shade(row.body, 25) : row.body);
        }
    }
}

// The title ribbon: a band over the middle half of the height, its ends and edges in detail.
void drawTitleRibbon(Canvas& c, const PictureRow& row) {
    const int w = c.width(), h = c.height();
    for (int y = h / 4; y < h - h / 4; ++y)
        for (int x = 0; x < w; ++x) {
            const bool inside = x >= 12 && x < w - 12 && y >= h / 4 + 3 && y < h - h / 4 - 3;
            c.set(x, y, inside ? row.body : row.detail);
        }
    if (row.words != nullptr) drawCells(c, row);
}

// A ring of a hanging chain seen face on, an upright oval over the middle two thirds of the
// height, and through its top and its foot the ends of the links seen edge on that hold it:
// bars 6 pixels wide up to the picture's top and down to its foot. Each with a dark rim and a
// lighter middle line, the ring's middle clear. Stacked a few rows overlapping, the pictures make
// a chain of alternating rings and bars; hung under a band it reads as a ring on its bar, and cut
// by a plate at any height what shows still reads as a chain hanging from above.
void drawChainLink(Canvas& c, const PictureRow& row) {
    const int w = c.width(), h = c.height();
    const float cx = w / 2.0f;
    const int ringRows = std::max(8, h * 2 / 3), ringTop = (h - ringRows) / 2, ringFoot = ringTop + ringRows;
    const float cy = ringTop + ringRows / 2.0f;
    const float a = std::max(3.0f, std::min(w / 2.0f - 1, ringRows * 0.5f)), b = ringRows / 2.0f;
    const float thick = 4;
    const Color4 light = shade(row.body, 45);
    const int barLeft = static_cast<int>(cx) - 3, barRight = static_cast<int>(cx) + 3;
    for (int y = 0; y < h; ++y) {
        if (y >= ringTop + 3 && y < ringFoot - 3) continue;
        for (int x = barLeft; x < barRight; ++x) {
            const bool rim = x == barLeft || x == barRight - 1;
            c.set(x, y, rim ? row.detail : (x == barLeft + 2 ? light : row.body));
        }
    }
    for (int y = ringTop; y < ringFoot; ++y)
        for (int x = 0; x < w; ++x) {
            const float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
            // Distance from the oval's line, in pixels (near enough for a thin ring).
            const float e = std::sqrt(dx * dx / (a * a) + dy * dy / (b * b));
            const float grad = std::sqrt(dx * dx / (a * a * a * a) + dy * dy / (b * b * b * b));
            const float d = grad > 0 ? (1 - e) / grad : b;
            if (d < 0 || d > thick) continue;
            // The bars pass behind the ring's outer edge and in front of its inner one.
            const bool onBar = x >= barLeft && x < barRight && (y < ringTop + 3 || y >= ringFoot - 3);
            if (onBar && d > thick / 2) continue;
            const Color4 colour = d < 1 || d > thick - 1 ? row.detail
                                  : std::fabs(d - thick / 2) < 0.8f ? light : row.body;
            c.set(x, y, colour);
        }
}

// A half-round stud as wide as the picture, its flat side across the picture's lower third and
// its round side down, with a light spot on its left. The screens stand the picture centred on a
// panel's edge (flipped on the lower edge) or over the top of a chain: the stud lies on the inner
// side of the edge, where a plate along it hides it, and over a chain it holds the chain's top.
void drawRivet(Canvas& c, const PictureRow& row) {
    const float cx = c.width() / 2.0f, top = c.height() * 0.7f;
    const float a = c.width() / 2.0f - 0.5f, b = c.height() - top;
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
            const float dx = x + 0.5f - cx, dy = y + 0.5f - top;
            if (dy < 0) continue;
            const float e = std::sqrt(dx * dx / (a * a) + dy * dy / (b * b));
            if (e > 1) continue;
            const float sx = dx + a * 0.4f, sy = dy - b * 0.35f;
            const bool rim = e > 1 - 1.5f / b || dy < 1;
            c.set(x, y, rim ? row.detail : sx * sx + sy * sy < b * b * 0.25f ? shade(row.body, 60) : row.body);
        }
}

// The ornamental rule: clear but for a line 2 pixels high along the middle, fully drawn in its
// middle half and fading out to both ends, with a diamond as high as the picture on its middle.
void drawDivider(Canvas& c, const PictureRow& row) {
    const int w = c.width(), h = c.height();
    const float cx = w / 2.0f, cy = h / 2.0f;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float dx = std::fabs(x + 0.5f - cx), dy = std::fabs(y + 0.5f - cy);
            if (dx / (h / 2.0f) + dy / (h / 2.0f) <= 1) {
                c.set(x, y, dx / (h / 2.0f) + dy / (h / 2.0f) > 0.6f ? row.body : row.detail);
                continue;
            }
            const float dot = std::min(std::fabs(dx - h * 1.2f), 99.0f);
            if (dot * dot + dy * dy <= 4) {
                c.set(x, y, row.detail);
                continue;
            }
            if (dy < 1) {
                const float fade = std::min(1.0f, (w / 2.0f - dx) / (w / 4.0f));
                c.set(x, y, Color4(row.body.r, row.body.g, row.body.b, clampByte(int(255 * fade))));
            }
        }
}

// A gold coin of the diameter centred on (cx, cy): a dark rim and an upright light mark.
// The currency and mark icons stand in a line of text, their picture's width after the word
// before them and before the word after them: the drawing keeps this many clear columns on each
// side, so that it does not touch those words.
constexpr int kIconSideRoom = 3;

void paintCoin(Canvas& c, float cx, float cy, float size) {
    const Color4 gold(240, 200, 40, 255), rim(150, 100, 10, 255), shine(255, 245, 190, 255);
    for (int y = int(cy - size); y <= int(cy + size); ++y)
        for (int x = int(cx - size); x <= int(cx + size); ++x) {
            const float dx = x + 0.5f - cx, dy = y + 0.5f - cy, d = std::sqrt(dx * dx + dy * dy);
            if (d > size / 2.0f) continue;
            const bool mark = std::fabs(dx) < std::max(1.5f, size / 12) && std::fabs(dy) < size / 4.0f;
            c.set(x, y, d > size / 2.0f - std::max(1.5f, size / 12) ? rim : mark ? shine : gold);
        }
}

// A blue diamond as high and wide as the size, centred on (cx, cy), lit at its upper middle.
void paintGem(Canvas& c, float cx, float cy, float size) {
    const Color4 blue(90, 200, 255, 255), rim(30, 90, 160, 255), shine(225, 250, 255, 255);
    for (int y = int(cy - size); y <= int(cy + size); ++y)
        for (int x = int(cx - size); x <= int(cx + size); ++x) {
            const float dx = std::fabs(x + 0.5f - cx) / (size / 2.0f), dy = (y + 0.5f - cy) / (size / 2.0f);
            const float d = dx + std::fabs(dy);
            if (d > 1) continue;
            c.set(x, y, d > 0.8f ? rim : dy < -0.1f && dx < 0.35f ? shine : blue);
        }
}

// A disc of body with a darker rim and, in detail, a mark: a cross with a ring of light
// round its middle (faith), an arrow pointing up (experience) or a sword pointing up (training).
enum class DiscMark { Halo, Arrow, Sword };
void paintMarkedDisc(Canvas& c, const PictureRow& row, DiscMark mark) {
    const float n = float(c.width()), cx = n / 2, cy = c.height() / 2.0f, r = n / 2 - kIconSideRoom - 0.5f;
    const Color4 rim = shade(row.body, -90);
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
            const float dx = x + 0.5f - cx, dy = y + 0.5f - cy, d = std::sqrt(dx * dx + dy * dy);
            if (d > r) continue;
            const float u = dx / r, v = dy / r;  // -1 to 1, v down
            bool on = false;
            switch (mark) {
                case DiscMark::Halo:
                    on = (std::fabs(u) < 0.13f && std::fabs(v) < 0.62f) || (std::fabs(v + 0.15f) < 0.13f && std::fabs(u) < 0.42f);
                    break;
                case DiscMark::Arrow:
                    on = (v > -0.62f && v < 0.05f && std::fabs(u) < (v + 0.62f) * 0.85f) ||
                         (v >= 0.05f && v < 0.62f && std::fabs(u) < 0.17f);
                    break;
                case DiscMark::Sword: {
                    // A blade tapering to its point, a cross guard, a grip and a round pommel.
                    const float blade = v < -0.45f ? 0.16f * (v + 0.72f) / 0.27f : 0.16f;
                    on = (v > -0.72f && v < 0.22f && std::fabs(u) < blade) ||
                         (std::fabs(v - 0.27f) < 0.08f && std::fabs(u) < 0.42f) ||
                         (v > 0.3f && v < 0.55f && std::fabs(u) < 0.08f) || (u * u + (v - 0.6f) * (v - 0.6f) < 0.015f);
                    break;
                }
            }
            c.set(x, y, d > r - 1.5f ? rim : on ? row.detail : row.body);
        }
}

// The head panel: the slot, then a gold coin and a blue diamond before the gold and diamond
// figures and the words before the battle power.
void drawHeadFrame(Canvas& c, const PictureRow& row) {
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x)
            c.set(x, y, std::min({x, y, c.width() - 1 - x, c.height() - 1 - y}) < 3 ? row.detail : row.body);
    const int kMark = 16;
    auto middleRow = [&](const HeadFrameMark& m) { return c.height() - m.y - m.lineHeight / 2; };
    paintCoin(c, kHeadGoldMark.x - 4 - kMark / 2.0f, float(middleRow(kHeadGoldMark)), kMark);
    paintGem(c, kHeadDiamondMark.x - 4 - kMark / 2.0f, float(middleRow(kHeadDiamondMark)), kMark);
    if (row.words != nullptr) {
        engine::FontFace& face = engine::FontFace::instance();
        const std::vector<uint32_t> codes = engine::TextLayout::decodeUtf8(row.words);
        int width = 0;
        for (uint32_t code : codes) width += face.glyph(code, row.wordSize).advance;
        const int top = middleRow(kHeadPowerMark) - face.lineHeight(row.wordSize) / 2;
        drawLine(c, codes, row.wordSize, kHeadPowerMark.x - 4 - width / 2, top + face.ascender(row.wordSize));
    }
}

// The arena's frame, 1136 wide and centred on the screen: its title on the band over the top, in
// the middle of the part a 960-point screen shows.
void drawArenaFrame(Canvas& c, const PictureRow& row) {
    constexpr int kBand = 62, kSeamFrom = 59, kColumnSeam = 587, kColumnSeamTo = 592;
    const Color4 seam(200, 150, 70, 255);
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
            const int m = std::min({x, y, c.width() - 1 - x, c.height() - 1 - y});
            if (m < 6) {
                c.set(x, y, row.detail);
            } else if (y < kBand) {
                c.set(x, y, y >= kSeamFrom ? seam : row.body);
            } else if (x >= kColumnSeam && x <= kColumnSeamTo) {
                c.set(x, y, seam);
            }
        }
    if (row.words != nullptr) {
        engine::FontFace& face = engine::FontFace::instance();
        const int middle = (6 + kSeamFrom) / 2;
        drawLine(c, engine::TextLayout::decodeUtf8(row.words), row.wordSize, c.width() / 2,
                 middle - face.lineHeight(row.wordSize) / 2 + face.ascender(row.wordSize));
    }
}

Canvas drawPicture(const PictureRow& row);

// The rows of a foot button's clear foot.
constexpr int kFootRows = 9;

void drawFootButton(Canvas& c, const PictureRow& row) {
    PictureRow button = row;
    button.look = Look::Button;
    button.height = row.height - kFootRows;
    const Canvas top = drawPicture(button);
    for (int y = 0; y < top.height(); ++y)
        for (int x = 0; x < top.width(); ++x) c.set(x, y, top.get(x, y));
}

Canvas drawPicture(const PictureRow& row) {
    Canvas c(row.width, row.height);
    switch (row.look) {
        case Look::FootButton: drawFootButton(c, row); return c;
        case Look::Button: drawButton(c, row); break;
        case Look::CheckBox: drawCheckBox(c, row, false); break;
        case Look::CheckBoxTicked: drawCheckBox(c, row, true); break;
        case Look::CloseButton: drawClose(c, row); break;
        case Look::BackButton: drawBack(c, row); break;
        case Look::Panel: drawPanel(c, row); break;
        case Look::Trough:
            for (int y = 0; y < c.height(); ++y)
                for (int x = 0; x < c.width(); ++x)
                    c.set(x, y, std::min({x, y, c.width() - 1 - x, c.height() - 1 - y}) < 2 ? row.detail : row.body);
            break;
        case Look::StretchTrough:
            for (int y = 0; y < c.height(); ++y)
                for (int x = 0; x < c.width(); ++x)
                    c.set(x, y, std::min({x, y, c.height() - 1 - y}) < 2 ? row.detail : row.body);
            break;
        case Look::BarEnd: {
            const float r = c.height() / 2.0f;
            for (int y = 0; y < c.height(); ++y)
                for (int x = 0; x < c.width(); ++x) {
                    const float dx = std::max(0.0f, r - (x + 0.5f)), dy = (y + 0.5f) - r;
                    const float d = std::sqrt(dx * dx + dy * dy);
                    if (d > r) continue;
                    const bool rim = d > r - 2 || y < 2 || y >= c.height() - 2;
                    c.set(x, y, rim ? row.detail : row.body);
                }
            break;
        }
        case Look::TitleBand:
            for (int y = 0; y < c.height(); ++y)
                for (int x = 0; x < c.width(); ++x)
                    c.set(x, y, x == 0 || x == c.width() - 1 ? Color4(0, 0, 0, 0) : y == 3 || y == 4 ? row.detail : row.body);
            break;
        case Look::MatFrame: drawMatFrame(c, row); break;
        case Look::LockedSlot: drawLockedSlot(c, row); break;
        case Look::FieldFrame: drawFieldFrame(c, row); break;
        case Look::Ring: drawDisc(c, row.body, row.width / 2.0f - 2, row.width / 2.0f - 10, true); break;
        case Look::Disc: drawDisc(c, row.body, row.width / 2.0f - 1, 0, false); break;
        case Look::FadeStrip:
            for (int y = 0; y < c.height(); ++y)
                for (int x = 0; x < c.width(); ++x)
                    c.set(x, y, Color4(row.body.r, row.body.g, row.body.b,
                                       clampByte(int(std::lround(row.body.a * x / double(c.width() - 1))))));
            break;
        case Look::Solid:
            for (int y = 0; y < c.height(); ++y)
                for (int x = 0; x < c.width(); ++x) c.set(x, y, row.body);
            break;
        case Look::GiftPlate: drawGiftPlate(c, row); return c;
        case Look::AttributeTable:
            drawAttributeTable(c, row);
            return c;
        case Look::StartImage: drawStartImage(c, row); return c;
        case Look::Icon: drawIcon(c, row); break;
        case Look::Cells: drawCells(c, row); return c;
        case Look::BarCaptions: drawBarCaptions(c, row); return c;
        case Look::HeadFrame: drawHeadFrame(c, row); return c;
        case Look::ArenaFrame: drawArenaFrame(c, row); return c;
        case Look::Divider: drawDivider(c, row); break;
        case Look::Coin: paintCoin(c, row.width / 2.0f, row.height / 2.0f, float(row.width - 2 * kIconSideRoom)); break;
        case Look::Gem: paintGem(c, row.width / 2.0f, row.height / 2.0f, float(row.width - 2 * kIconSideRoom)); break;
        case Look::FaithMark: paintMarkedDisc(c, row, DiscMark::Halo); break;
        case Look::ExpMark: paintMarkedDisc(c, row, DiscMark::Arrow); break;
        case Look::TrainMark: paintMarkedDisc(c, row, DiscMark::Sword); break;
        case Look::ChainLink: drawChainLink(c, row); break;
        case Look::TitleRibbon: drawTitleRibbon(c, row); return c;
        case Look::Rivet: drawRivet(c, row); break;
        case Look::CapTop: drawCap(c, row, true); break;
        case Look::CapBottom: drawCap(c, row, false); break;
        case Look::Backdrop: drawBackdrop(c, row); break;
        case Look::RadioOff:
        case Look::RadioOn:
            // The disc keeps 5 clear on each side: the chooser sets its caption 2 past the
            // picture's right edge, and the caption must not touch the disc.
            drawDisc(c, row.detail, row.width / 2.0f - 5, 0, false);
            drawDisc(c, row.body, row.width / 2.0f - 8, 0, false);
            if (row.look == Look::RadioOn) drawDisc(c, row.detail, row.width / 4.0f - 2, 0, false);
            break;
        case Look::Plate: drawPlate(c, row); break;
        case Look::NamePlate: drawNamePlate(c, row); break;
        case Look::Banner: drawBanner(c, row); break;
        case Look::Seal: drawSeal(c, row); break;
        case Look::CalendarSheet: drawCalendarSheet(c, row); break;
        case Look::WorldMap: drawWorldMap(c, row); break;
    }
    if (row.words != nullptr) drawWords(c, row);
    return c;
}

// ---- The temples of the prayer screen ----

// A temple under a sky fading downward: a stone hall with columns, a pointed roof and a dark door,
// on a ground strip; the temple's name across the sky over the roof, since the screen puts only the
// week's contribution on the card.
struct TempleRow {
    const char* path;
    Color4 skyTop, skyLow, stone, roof;
    const char* name;  // UTF-8
};

const TempleRow kTemples[] = {
    {"ui/pray/n_qidao4.png", {120, 160, 230, 255}, {220, 230, 250, 255}, {225, 220, 205, 255}, {80, 90, 170, 255},
     u8"圣女大教堂"},
    {"ui/pray/n_qidao5.png", {60, 60, 90, 255}, {150, 140, 170, 255}, {150, 150, 160, 255}, {70, 60, 110, 255},
     u8"风暴祭坛"},
    {"ui/pray/n_qidao6.png", {230, 150, 70, 255}, {250, 220, 150, 255}, {230, 200, 140, 255}, {170, 110, 30, 255},
     u8"天堂裁判所"},
};
// Narrower than the 280 of its cell by 28 and centred in it, so that the week's contribution, 20 in
// from the cell's left, stands on the ground band 6 in from the picture's edge.
constexpr int kTempleWidth = 252, kTempleHeight = 340, kTempleNameSize = 24;

Color4 mix(const Color4& a, const Color4& b, double t) {
    return Color4(int(a.r + (b.r - a.r) * t), int(a.g + (b.g - a.g) * t), int(a.b + (b.b - a.b) * t), 255);
}

Canvas drawTemple(const TempleRow& row) {
    const int w = kTempleWidth, h = kTempleHeight;
    Canvas c(w, h);
    const int ground = h - h / 8, hallTop = h / 2, peak = h / 6;
    const int left = w / 6, right = w - w / 6;
    const double cx = w / 2.0;
    const Color4 dark(row.stone.r / 2, row.stone.g / 2, row.stone.b / 2, 255);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            Color4 colour;
            if (std::min({x, y, w - 1 - x, h - 1 - y}) < 3) {
                colour = dark;
            } else if (y >= ground) {
                colour = mix({110, 90, 60, 255}, {70, 55, 35, 255}, double(y - ground) / std::max(1, h - ground));
            } else if (y >= peak && y < hallTop &&
                       std::abs(x - cx) <= double(y - peak) * (right - left) / 2 / (hallTop - peak) + 6) {
                colour = row.roof;
            } else if (y >= hallTop && x >= left && x < right) {
                const bool door = std::abs(x - cx) < w / 10.0 && y > ground - (ground - hallTop) * 0.55;
                colour = door ? Color4(30, 20, 15, 255) : (x - left) % 24 < 6 ? dark : row.stone;
            } else {
                colour = mix(row.skyTop, row.skyLow, double(y) / ground);
            }
            c.set(x, y, colour);
        }
    // The name's line centred between the card's rim and the roof's peak.
    engine::FontFace& face = engine::FontFace::instance();
    const int middle = (3 + peak) / 2;
    drawLine(c, engine::TextLayout::decodeUtf8(row.name), kTempleNameSize, w / 2,
             middle - face.lineHeight(kTempleNameSize) / 2 + face.ascender(kTempleNameSize));
    return c;
}

// ---- Bitmap fonts ----

struct FontRow {
    const char* fntPath;  // the page picture is written beside it, with the extension .png
    const char* face;
    int pixelSize;
    Color4 fill;
    Color4 outline;
    // Pixels added to every advance: the client draws some fonts with a
    // negative extra advance per character, which this room takes back.
    int advancePad;
    const char* characters;  // UTF-8
    // Full-width punctuation (U+FF01 to U+FF0F) takes the width of its ink, not a whole
    // character: the head panel's "lv．12" then fits before the name beside it.
    bool narrowPunctuation = false;
    // The digits 0-9 share one advance, the widest digit's ink with its outline, each digit's ink
    // centred in it: a rolling digit column as wide as one advance shows any digit whole.
    bool wholeDigits = false;
};

// The captions with the mail lists' buttons and the prayer screens' offerings, the guild hall's
// donation button and the forging pages' titles.
const char* const kCaptionCharacters = u8"0123456789确定取消充值关于回城加为好友详细资料购买全部删除祭品写信留言"
                                       u8"公会贡献"
                                       u8"属性强化人物等级：费用"
                                       // The activity page's button for today's target.
                                       u8"今日目标"
                                       // The arena's cool-down reset.
                                       u8"重置cd"
                                       // The store column's and the ranking screens' recharge button.
                                       u8"在线"
                                       // The common copy screen's sweep and store buttons.
                                       u8"离线扫荡副本宝库"
                                       // The friend page's gift and block buttons.
                                       u8"赠礼屏蔽"
                                       // The illusion copy chapter window's store and free-choice buttons.
                                       u8"虚空时裂隙";
// The captions with the tutorial's new-function button, the chat's send button, the bag grids' buttons, the
// mail panels' buttons and the problem types of a GM report, the prayer screens' buttons and the divination
// screens' buttons.
const char* const kButtonCharacters = u8"0123456789确定取消充值关于回城加为好友详细资料购买我知道了"
                                      u8"快速注册清理缓存销修改密码找绑邮箱自动寻路放弃任务进入领取奖励立即结束战斗速重播副本"
                                      u8"发送批量出售整背包仓库提删除神殿骑士榜祈祷置cd回复问题类型bug建议疑"
                                      // The guild list, its creation dialog and the guild main screen.
                                      u8"查公会创建申请列表vip"
                                      // The adventure hall's level-up, refresh and task card buttons.
                                      u8"升级大厅刷新接受完成"
                                      // The guild hall's info page and its answer to an application.
                                      u8"宣言邮件退同意"
                                      // The instance entrance's select and sweep dialogs.
                                      u8"扫荡轮"
                                      // The divination screens' buttons.
                                      u8"卡牌介绍开始换"
                                      // The strengthen page.
                                      u8"强化一键"
                                      // The promote and refine pages.
                                      u8"升阶精炼保存"
                                      // The bloodline screen's develop and save buttons.
                                      u8"培养保"
                                      // The skill cells' learn button (their level-up caption is above).
                                      u8"学习"
                                      // The arena's report view button.
                                      u8"看"
                                      // The award panel's copy button and the sign-in's buttons.
                                      u8"制补签到"
                                      // The mercenary screen's star-up, preview and inheritance buttons.
                                      u8"升星预览传承"
                                      // The recruit panel's button.
                                      u8"招募"
                                      // The skill detail popup's change button.
                                      u8"更"
                                      // The compose page's and the decomposition panel's buttons.
                                      u8"合分解"
                                      // The bulk-sell screen's sell button.
                                      u8"全部"
                                      // The chat pages' add-friend button.
                                      u8"添"
                                      // The illusion copy windows' random-choice, revive and end buttons.
                                      u8"随机幻象复活结束挑战"
                                      // The star domain's infusion and activation buttons (注 and 活 are above).
                                      u8"信仰灌激";
const char* const kDigitCharacters = "0123456789";
const char* const kTitleCharacters = u8"0123456789提示信息副本任务活动背包属性设置";
// The titles with those of the account dialogs, the system menu and its dialogs, the daily screens and
// the divination screens.
const char* const kWindowTitleCharacters = u8"0123456789提示信息副本任务活动背包属性设置登陆账号中心"
                                           u8"服器选择最近的所有注册修改密码系统游戏bug提交日常祈祷"
                                           // The guild list's and the guild main screen's titles.
                                           u8"公会列表大厅充值vip"
                                           // The guild hall's title.
                                           u8"议事"
                                           // The elite chapter's title.
                                           u8"精英"
                                           // The divination screens' titles.
                                           u8"星象卡牌介绍"
                                           // The skill window's title.
                                           u8"技能"
                                           // The recruit screen's and the gallery's titles.
                                           u8"佣兵招募图鉴"
                                           // The item stores' titles.
                                           u8"商城宝库虚空"
                                           // The ladder ranking's title.
                                           u8"排行榜"
                                           // The mercenary skill learning window's title.
                                           u8"学习"
                                           // The bulk-sell screen's title.
                                           u8"批量出售"
                                           // The illusion copy windows' title.
                                           u8"幻象之森";
// The field captions of the account dialogs and the adventure hall's level.
const char* const kFieldCharacters = u8"用户名密码重复绑定邮箱原新0123456789级";
// The titles with those of the small account forms.
const char* const kSubtitleCharacters = u8"0123456789提示信息副本任务活动背包属性设置找回密码绑定邮箱"
                                        // The guild list's column titles and the creation dialog's title.
                                        u8"公会排名称长等级人数操作资金创建"
                                        // The common copy sweep dialog's title.
                                        u8"扫荡中．()第次结束";
const char* const kOlderFieldCharacters = u8"用户名密码重复原新";
const char* const kOlderTitleCharacters = u8"登录注册修改密码账号中心服务器选择贡献度排名星象卡牌神殿骑士榜";
// The rite names with the ladder groups and the local world's ranking sub types of the ranking screens' left
// buttons.
const char* const kRiteCharacters = u8"修女神父主教皇圣祭祀勇气之路荣誉正义等级战力财富竞技场";
// The rite names with the guild hall's tabs, the ladder groups and the world's ranking sub types.
const char* const kRiteAndHallTabCharacters =
    u8"修女神父主教皇圣祭祀公会宣言成员列表职位任免入审批勇气之路荣誉正义等级战力财富竞技场"
    // The item store's group tabs.
    u8"热卖道具宝石材料礼包时装药水坐骑";
const char* const kOlderButtonCharacters = u8"0123456789确定取消充值关于回城加为好友详细资料购买修改密码注销账号开始"
                                              // The mercenary skill learn panel's buttons.
                                              u8"学习升级更换技能重置CD"
                                              // The talent page's and the talent replacement screen's buttons.
                                              u8"经验灌注天赋"
                                              // The older chat page's add-friend button.
                                              u8"添";

const FontRow kFonts[] = {
    {"ui/n_fnt_font/anniu1.fnt", "anniu1", 20, {255, 240, 200, 255}, {90, 50, 20, 255}, 3, kButtonCharacters},
    // At 20 pixels four characters leave a margin on each side of the 120-point buttons they caption.
    {"ui/n_fnt_font/anniu2.fnt", "anniu2", 20, {255, 255, 255, 255}, {40, 60, 120, 255}, 11, kCaptionCharacters},
    {"ui/fnt_font/dan.fnt", "dan", 20, {250, 230, 120, 255}, {60, 40, 10, 255}, 0, kOlderButtonCharacters},
    // With the arena's cool-down title and its time when not cooling.
    {"ui/fnt_font/zan.fnt", "zan", 22, {255, 245, 210, 255}, {50, 60, 90, 255}, 0,
     u8"已有账号卡牌介绍挑战冷却时间：0123456789"
     // The other-attributes popup's title.
     u8"更多属性"
     // The talent page's captions and the star sand owned on the replacement screen.
     u8"灌注魔痕进度现有星之砂"
     // The older chat page's sender bar.
     u8"详细资料加为好友"},
    // The arena's cool-down time while cooling.
    {"ui/fnt_font/shuzi16.fnt", "shuzi16", 22, {255, 90, 60, 255}, {80, 10, 10, 255}, 0, u8"0123456789："},
    {"ui/fnt_font/zbt.fnt", "zbt", 24, {255, 225, 150, 255}, {80, 45, 15, 255}, 0, u8"游戏帮助0123456789级"},
    {"ui/fnt_font/dlwz.fnt", "dlwz", 24, {250, 240, 215, 255}, {70, 45, 20, 255}, 0, kOlderFieldCharacters},
    {"ui/fnt_font/dbt.fnt", "dbt", 28, {255, 235, 180, 255}, {90, 50, 20, 255}, 0, kOlderTitleCharacters},
    // With the inheritance preview's captions.
    {"ui/fnt_font/bmwz.fnt", "bmwz", 22, {255, 230, 170, 255}, {80, 50, 20, 255}, 0,
     u8"所有服务器"
     u8"潜能星级： 主动技被动技"
     // The talent replacement screen's tabs.
     u8"怒焰魔痕极冰自然天雷幽暗曙光神圣"},
    // The talent page's pouring percentage.
    {"ui/fnt_font/shuzi02.fnt", "shuzi02", 18, {255, 255, 255, 255}, {20, 50, 90, 255}, 0, u8"0123456789％"},
    // The inheritance tab's rate.
    {"ui/n_fnt_font/fubiaoti9.fnt", "fubiaoti9", 26, {255, 235, 150, 255}, {110, 40, 10, 255}, 0, u8"0123456789％"},
    {"ui/fnt_font/shuzi08.fnt", "shuzi08", 22, {255, 214, 90, 255}, {110, 30, 10, 255}, 0, kDigitCharacters, false, true},
    // The battle's round counter.
    {"ui/fnt_font/shuzi12.fnt", "shuzi12", 26, {255, 236, 140, 255}, {120, 40, 10, 255}, 0, kDigitCharacters},
    // The head panel's figures: level, gold, diamonds and stamina. At 15 pixels the stamina figures,
    // drawn at 0.8 on the 11-point stamina bar, stand inside it, and the name beside the level clears
    // the gold row under it.
    {"ui/fnt_font/shuzi09.fnt", "shuzi09", 15, {255, 255, 255, 255}, {30, 30, 60, 255}, 0, u8"0123456789lv．／万亿", true},
    {"ui/n_fnt_font/loading.fnt", "loading", 20, {255, 235, 190, 255}, {70, 40, 15, 255}, 0, u8"loading．"},
    // Titles of the common background frames.
    {"ui/n_fnt_font/xinxi2.fnt", "xinxi2", 24, {240, 225, 190, 255}, {60, 40, 20, 255}, 0, kFieldCharacters},
    {"ui/n_fnt_font/xinxi3.fnt", "xinxi3", 28, {255, 235, 180, 255}, {90, 50, 20, 255}, 0, kWindowTitleCharacters},
    {"ui/n_fnt_font/fubiaoti8.fnt", "fubiaoti8", 24, {255, 245, 210, 255}, {110, 40, 20, 255}, 0,
     u8"0123456789提示信息副本任务活动背包属性设置竞技场公会冒险每日随机世界首领占卜祈祷精英星象"},
    {"ui/n_fnt_font/fubiaoti2.fnt", "fubiaoti2", 24, {250, 225, 150, 255}, {70, 45, 20, 255}, 0,
     kSubtitleCharacters},
    // The tabs of the task list, of the goal screen, of the mail box and of the forging screen.
    {"ui/n_fnt_font/zhubiaoti.fnt", "zhubiaoti", 22, {255, 240, 200, 255}, {80, 45, 15, 255}, 0,
     u8"0123456789已接任务可接成长战斗收集社交财富冒险站位符文系统个人gm公会悬赏"
     // Tab names the server gives in Latin letters.
     u8"abcdefhijklnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
     // The guild hall's position popup.
     u8"升职降驱逐出会公转让"
     // The forging tabs.
     u8"强化升阶精炼镶嵌合成"
     // The award panel's tabs.
     u8"在线奖励连续登录签到邀请礼包兑换"
     // The mercenary screen's tabs.
     u8"传承升星"
     // The local world's ranking tabs.
     u8"竞技"
     // The role screen's tabs.
     u8"属性主星域潜能天赋共鸣"
     // The bag screen's tabs.
     u8"人物星域"
     // The chat window's tabs.
     u8"世界频道好友区域公会"},
    // The system menu's button captions.
    {"ui/n_fnt_font/fubiaoti11.fnt", "fubiaoti11", 20, {255, 240, 200, 255}, {80, 50, 20, 255}, 0,
     u8"充值系统设置邮箱账号管理bug提交切换服务器"},
    // City names on the world map.
    // The captions of the prompts' buttons.
    {"ui/n_fnt_font/anniu6.fnt", "anniu6", 20, {255, 245, 215, 255}, {40, 80, 30, 255}, 0,
     u8"0123456789立即装备马上进入激活参与快速悬赏领奖"
     // The award panel's claim buttons.
     u8"取励"},
    {"ui/n_fnt_font/xinxi16.fnt", "xinxi16", 20, {255, 240, 210, 255}, {60, 40, 20, 255}, 0,
     u8"0123456789新手村晨风镇落日城白石港王都"},
    // The daily screens: the goal panel's title, the goal tabs, the routine
    // cards' opening level and the icon numbers.
    // The formation screen's list title and the rune texts on its slots.
    {"ui/n_fnt_font/fubiaoti6.fnt", "fubiaoti6", 24, {255, 235, 180, 255}, {90, 50, 20, 255}, 0,
     u8"奖励佣兵选择符文攻击防御速度生命暴击+-%0123456789"
     // The sign-in's calendar title.
     u8"月历表"
     // The instance entrance's drops caption and sweep results header.
     u8"几率掉落扫荡提示"
     // The inlay page's two boxes.
     u8"镶嵌孔宝石栏"
     // The recruit list's heading.
     u8"图鉴"
     // The compose page's two titles and the decomposition panel's.
     u8"材料合成装备"
     // The mercenary skill overview's two plates.
     u8"主动被技能"
     // The illusion copies' names in the grade window: the local world's and the tests'.
     u8"勇气试炼智慧之塔爱情回廊信仰圣坛怜悯泉恐惧深渊无畏战场力量神殿迷雾幻境"
     // The local world's main star on the star domain's title plate (主 is above).
     u8"天枢星"},
    {"ui/n_fnt_font/fubiaoti3.fnt", "fubiaoti3", 20, {255, 230, 120, 255}, {80, 30, 10, 255}, 0,
     u8"0123456789级周贡献度："
     // Another player's base attributes on his card.
     u8"力量体质智慧敏捷"},
    // The battle power on the role cards.
    {"ui/n_fnt_font/xinxi18.fnt", "xinxi18", 22, {255, 236, 150, 255}, {110, 40, 10, 255}, 0, kDigitCharacters, false, true},
    // The sign-in calendar: the days of the other months, greyed, and the
    // milestone captions of the reward rows.
    // The gallery's section captions.
    {"ui/n_fnt_font/fubiaoti4.fnt", "fubiaoti4", 20, {150, 140, 125, 255}, {50, 40, 30, 255}, 0,
     u8"0123456789佣兵简介绝技结识招募"
     // The role screen's experience label.
     u8"／"
     // The local world's common copy chapters.
     u8"第一二章迷雾森林熔火山谷"
     // The star domain's percentage.
     u8"％"},
    // The names on the common copies' banners: the local world's copies.
    {"ui/n_fnt_font/fuben.fnt", "fuben", 18, {255, 240, 200, 255}, {60, 25, 10, 255}, 0,
     u8"林间小径古树之心狼穴深处炎石矿道熔岩之门"},
    // The names on the mercenary cards' plates.
    {"ui/n_fnt_font/xinxi7.fnt", "xinxi7", 22, {255, 245, 220, 255}, {60, 35, 15, 255}, 0,
     u8"0123456789铁壁疾风灵狐游侠剑士"},
    {"ui/n_fnt_font/xinxi5.fnt", "xinxi5", 22, {255, 225, 140, 255}, {70, 40, 15, 255}, 0,
     u8"0123456789【签到天】"},
    // The prayer screens: the rite names on their buttons and on the chosen
    // one's highlight, and the headers of the contribution ranking.
    {"ui/n_fnt_font/anniu5.fnt", "anniu5", 24, {250, 235, 200, 255}, {70, 40, 20, 255}, 0,
     kRiteAndHallTabCharacters},
    {"ui/n_fnt_font/anniu4.fnt", "anniu4", 24, {255, 250, 170, 255}, {150, 60, 10, 255}, 0,
     kRiteCharacters},
    // The ranking screens' column titles.
    {"ui/n_fnt_font/fubiaoti7.fnt", "fubiaoti7", 20, {255, 240, 200, 255}, {80, 45, 15, 255}, 0,
     u8"0123456789排名称等级公会战力号变化"},
    {"ui/fnt_font/phwz.fnt", "phwz", 20, {255, 240, 200, 255}, {70, 40, 20, 255}, 0, u8"排行＝昵称等级公会战力周贡献度"},
    {"ui/n_fnt_font/xinxi12.fnt", "xinxi12", 16, {255, 255, 255, 255}, {20, 20, 20, 255}, 0, kDigitCharacters},
    // The VIP strip's progress: the amounts and the full-width solidus between
    // them; the bloodline screen's column headers.
    {"ui/n_fnt_font/fubiaoti1.fnt", "fubiaoti1", 20, {255, 250, 230, 255}, {60, 40, 20, 255}, 3,
     u8"0123456789／属性原新"
     // The sign-in's month.
     u8"年月-"
     // The training panel's column headers.
     u8"变化上限"
     // The illusion grade window's recommended battle power.
     u8"推荐战力"},
    // The mail list's page label, the adventure hall's offer percentages and the arena's level.
    {"ui/n_fnt_font/xinxi6.fnt", "xinxi6", 22, {255, 240, 210, 255}, {60, 40, 20, 255}, 0,
     u8"0123456789-＜＞／％lv．"},
    // The guild screens: the list's ranks from 4 on (its page numbers are in
    // xinxi6), the creation dialog's field captions and the names of the guild functions.
    {"ui/n_fnt_font/xinxi4.fnt", "xinxi4", 22, {255, 230, 160, 255}, {70, 40, 15, 255}, 0, kDigitCharacters},
    {"ui/n_fnt_font/fubiaoti12.fnt", "fubiaoti12", 18, {250, 225, 150, 255}, {70, 45, 20, 255}, 0,
     u8"请输入公会名称宣言："},
    {"ui/n_fnt_font/anniu7.fnt", "anniu7", 22, {255, 245, 215, 255}, {90, 50, 20, 255}, 0,
     u8"议事大厅冒险祭祀神殿武器工坊自由集市战争之巢"},
    // The quality numbers of the adventure task cards, one colour per task type.
    {"ui/n_fnt_font/xinxi17_01.fnt", "xinxi17_01", 26, {250, 250, 250, 255}, {60, 60, 60, 255}, 0, kDigitCharacters},
    {"ui/n_fnt_font/xinxi17_02.fnt", "xinxi17_02", 26, {120, 240, 120, 255}, {20, 70, 20, 255}, 0, kDigitCharacters},
    {"ui/n_fnt_font/xinxi17_03.fnt", "xinxi17_03", 26, {110, 190, 255, 255}, {20, 50, 100, 255}, 0, kDigitCharacters},
    {"ui/n_fnt_font/xinxi17_04.fnt", "xinxi17_04", 26, {230, 120, 255, 255}, {70, 20, 90, 255}, 0, kDigitCharacters},
    {"ui/n_fnt_font/xinxi17_05.fnt", "xinxi17_05", 26, {255, 190, 70, 255}, {100, 50, 10, 255}, 0, kDigitCharacters},
    {"ui/n_fnt_font/xinxi17_06.fnt", "xinxi17_06", 26, {255, 110, 90, 255}, {100, 25, 15, 255}, 0, kDigitCharacters},
    // The seven-day screen's heading: the day and what its ranking counts.
    {"ui/fnt_font/qirili.fnt", "qirili", 26, {255, 226, 130, 255}, {110, 40, 15, 255}, 0,
     u8"第一二三四五六七天：等级冲刺战力比拼装备强化副本挑战佣兵招募竞技排名财富积累"},
    // The online-reward icon's count-down.
    {"ui/n_fnt_font/fubiaoti10.fnt", "fubiaoti10", 16, {255, 245, 200, 255}, {60, 40, 20, 255}, 0,
     u8"0123456789：可领取"},
    // The guild hall: the list pages' row buttons and column titles.
    {"ui/n_fnt_font/anniu3.fnt", "anniu3", 18, {255, 240, 200, 255}, {90, 50, 20, 255}, 0, u8"职位调整入会审批"
     // The activity pages' claim buttons.
     u8"领取奖励"
     // The inlay page's item view.
     u8"镶嵌卸下"
     // The cool-down drawer's cancel and reset buttons.
     u8"取消重置cd"
     // The bag's item popup buttons.
     u8"取出存入装备出售展示合成使用批量丢弃"},
    // The rising attribute changes: gains and losses.
    {"ui/n_fnt_font/xinxi13.fnt", "xinxi13", 26, {120, 255, 120, 255}, {20, 60, 20, 255}, 0,
     u8"0123456789＋最小大物攻法强护甲抗性命中躲闪暴击韧抵速度生伤"},
    {"ui/n_fnt_font/xinxi14.fnt", "xinxi14", 26, {255, 110, 90, 255}, {90, 20, 15, 255}, 0,
     u8"0123456789－最小大物攻法强护甲抗性命中躲闪暴击韧抵速度生伤"},
    // The level-up panel's level line.
    {"ui/n_fnt_font/xinxi15.fnt", "xinxi15", 26, {150, 50, 5, 255}, {250, 230, 190, 255}, 0,
     u8"0123456789人物等级："},
    // The cool-down drawer's section headers.
    {"ui/n_fnt_font/fubiaoti5.fnt", "fubiaoti5", 20, {255, 235, 180, 255}, {80, 45, 15, 255}, 0, u8"日常类药品"},
    // The battle-power banner's caption and number.
    {"ui/fnt_font/shuzi11.fnt", "shuzi11", 24, {255, 220, 90, 255}, {110, 40, 10, 255}, 0, u8"0123456789总战力： ", false, true},
    {"ui/n_fnt_font/xinxi1.fnt", "xinxi1", 18, {255, 240, 210, 255}, {60, 40, 20, 255}, 0,
     u8"vip昵称职位战力贡献登录时间操作业等级"
     // The gift-code page's section titles and column titles.
     u8"活动内容提示奖励领取条件"},
    // The star dial: the level title of each job group, the four plate numbers of each and the pips.
    {"ui/fnt_font/xy_bm.fnt", "xy_bm", 40, {255, 120, 90, 255}, {40, 20, 10, 255}, 0, kDigitCharacters},
    {"ui/fnt_font/xy_fh.fnt", "xy_fh", 40, {120, 190, 255, 255}, {40, 20, 10, 255}, 0, kDigitCharacters},
    {"ui/fnt_font/xy_ys.fnt", "xy_ys", 40, {140, 235, 140, 255}, {40, 20, 10, 255}, 0, kDigitCharacters},
    {"ui/fnt_font/xy_cl.fnt", "xy_cl", 40, {220, 150, 255, 255}, {40, 20, 10, 255}, 0, kDigitCharacters},
    {"ui/fnt_font/a1.fnt", "a1", 26, {255, 150, 110, 255}, {50, 30, 10, 255}, 0, kDigitCharacters},
    {"ui/fnt_font/a2.fnt", "a2", 26, {255, 150, 110, 255}, {50, 30, 10, 255}, 0, kDigitCharacters},
    {"ui/fnt_font/a3.fnt", "a3", 26, {255, 150, 110, 255}, {50, 30, 10, 255}, 0, kDigitCharacters},
    {"ui/fnt_font/a4.fnt", "a4", 26, {255, 150, 110, 255}, {50, 30, 10, 255}, 0, kDigitCharacters},
    {"ui/fnt_font/c1.fnt", "c1", 26, {150, 200, 255, 255}, {50, 30, 10, 255}, 0, kDigitCharacters},
    {"ui/fnt_font/c2.fnt", "c2", 26, {150, 200, 255, 255}, {50, 30, 10, 255}, 0, kDigitCharacters},
    {"ui/fnt_font/c3.fnt", "c3", 26, {150, 200, 255, 255}, {50, 30, 10, 255}, 0, kDigitCharacters},
    {"ui/fnt_font/c4.fnt", "c4", 26, {150, 200, 255, 255}, {50, 30, 10, 255}, 0, kDigitCharacters},
    {"ui/fnt_font/d1.fnt", "d1", 26, {160, 240, 160, 255}, {50, 30, 10, 255}, 0, kDigitCharacters},
    {"ui/fnt_font/d2.fnt", "d2", 26, {160, 240, 160, 255}, {50, 30, 10, 255}, 0, kDigitCharacters},
    {"ui/fnt_font/d3.fnt", "d3", 26, {160, 240, 160, 255}, {50, 30, 10, 255}, 0, kDigitCharacters},
    {"ui/fnt_font/d4.fnt", "d4", 26, {160, 240, 160, 255}, {50, 30, 10, 255}, 0, kDigitCharacters},
    {"ui/fnt_font/b1.fnt", "b1", 26, {225, 170, 255, 255}, {50, 30, 10, 255}, 0, kDigitCharacters},
    {"ui/fnt_font/b2.fnt", "b2", 26, {225, 170, 255, 255}, {50, 30, 10, 255}, 0, kDigitCharacters},
    {"ui/fnt_font/b3.fnt", "b3", 26, {225, 170, 255, 255}, {50, 30, 10, 255}, 0, kDigitCharacters},
    {"ui/fnt_font/b4.fnt", "b4", 26, {225, 170, 255, 255}, {50, 30, 10, 255}, 0, kDigitCharacters},
    {"ui/fnt_font/xs1.fnt", "xs1", 22, {150, 140, 130, 255}, {30, 25, 20, 255}, 0, kDigitCharacters},
    {"ui/fnt_font/xs2.fnt", "xs2", 22, {255, 240, 150, 255}, {120, 60, 10, 255}, 0, kDigitCharacters},
};

struct PlacedGlyph {
    uint32_t code;
    int x, y, width, height, xoffset, yoffset, xadvance;
};

bool writeFont(const std::string& root, const FontRow& row) {
    engine::FontFace& face = engine::FontFace::instance();
    const int size = row.pixelSize;
    const int lineHeight = face.lineHeight(size);
    const int ascender = face.ascender(size);
    const std::vector<uint32_t> codes = engine::TextLayout::decodeUtf8(row.characters);
    const int cell = size + 4;  // glyph, a pixel of outline each side and a gap
    const int perRow = 16;
    const int rows = (int(codes.size()) + perRow - 1) / perRow;
    Canvas page(cell * std::min<int>(perRow, int(codes.size())), (lineHeight + 4) * rows);
    std::vector<PlacedGlyph> placed;
    int digitAdvance = 0;
    if (row.wholeDigits) {
        for (uint32_t code = '0'; code <= '9'; ++code) {
            digitAdvance = std::max(digitAdvance, face.glyph(code, size).width + 2);
        }
    }
    for (size_t i = 0; i < codes.size(); ++i) {
        const engine::FontFace::Glyph& g = face.glyph(codes[i], size);
        const int cellX = int(i % perRow) * cell, cellY = int(i / perRow) * (lineHeight + 4);
        // Coverage with a one-pixel border around it, then the outline where a neighbour is covered.
        const int w = g.width + 2, h = g.rows + 2;
        auto coverage = [&](int x, int y) -> int {
            if (x < 0 || y < 0 || x >= g.width || y >= g.rows) return 0;
            return g.coverage[size_t(y) * g.width + x];
        };
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                int own = coverage(x - 1, y - 1);
                int around = 0;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) around = std::max(around, coverage(x - 1 + dx, y - 1 + dy));
                int alpha = std::max(own, around);
                if (alpha == 0) continue;
                auto mix = [&](unsigned char f, unsigned char o) { return clampByte((f * own + o * (255 - own)) / 255); };
                page.set(cellX + x, cellY + y, Color4(mix(row.fill.r, row.outline.r), mix(row.fill.g, row.outline.g),
                                                      mix(row.fill.b, row.outline.b), clampByte(alpha)));
            }
        }
        const bool narrow = row.narrowPunctuation && codes[i] >= 0xFF01 && codes[i] <= 0xFF0F;
        const bool digit = row.wholeDigits && codes[i] >= '0' && codes[i] <= '9';
        // The pad is taken back between characters only, so a line's box ends a pad past its last
        // character: half of it stands before each character, which keeps a centred line centred.
        const int xoffset = (narrow ? 0 : digit ? (digitAdvance - w) / 2 : g.left - 1) + (narrow ? 0 : row.advancePad / 2);
        const int xadvance = narrow ? w + 1 : digit ? digitAdvance + row.advancePad : g.advance + row.advancePad;
        placed.push_back({codes[i], cellX, cellY, w, h, xoffset, ascender - g.top - 1, xadvance});
    }
    std::string fnt = root + "/" + row.fntPath;
    std::string png = fnt.substr(0, fnt.size() - 4) + ".png";
    if (!page.save(png)) return false;
    std::ofstream out(fnt, std::ios::binary);
    out << "info face=\"" << row.face << "\" size=" << size << "\n";
    out << "common lineHeight=" << lineHeight << " base=" << ascender << " scaleW=" << page.width()
        << " scaleH=" << page.height() << " pages=1\n";
    out << "page id=0 file=\"" << std::filesystem::path(png).filename().string() << "\"\n";
    out << "chars count=" << placed.size() << "\n";
    for (const PlacedGlyph& p : placed) {
        out << "char id=" << p.code << " x=" << p.x << " y=" << p.y << " width=" << p.width << " height=" << p.height
            << " xoffset=" << p.xoffset << " yoffset=" << p.yoffset << " xadvance=" << p.xadvance << " page=0\n";
    }
    return bool(out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: %s <resources folder> [<test fixtures folder>]\n", argv[0]);
        return 2;
    }
    const std::string root = argv[1];
    if (!engine::FontFace::instance().isLoaded()) {
        std::fprintf(stderr, "resgen: the CJK font %s is missing\n", engine::FontFace::fontFile().c_str());
        return 1;
    }
    int failures = 0;
    for (const PictureRow& row : kPictures) {
        if (!drawPicture(row).save(root + "/" + row.path)) {
            std::fprintf(stderr, "resgen: cannot write %s\n", row.path);
            ++failures;
        }
    }
    for (const TempleRow& row : kTemples) {
        if (!drawTemple(row).save(root + "/" + row.path)) {
            std::fprintf(stderr, "resgen: cannot write %s\n", row.path);
            ++failures;
        }
    }
    if (argc == 3) {
        for (const PictureRow& row : kTestPictures) {
            if (!drawPicture(row).save(std::string(argv[2]) + "/" + row.path)) {
                std::fprintf(stderr, "resgen: cannot write %s\n", row.path);
                ++failures;
            }
        }
    }
    for (const FontRow& row : kFonts) {
        if (!writeFont(root, row)) {
            std::fprintf(stderr, "resgen: cannot write %s\n", row.fntPath);
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
