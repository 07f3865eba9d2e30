/*
 * Runs the guild hall screen as a switchboard between the connection and the page. The static
 * senders each turn a call into one COMMUNITY request, and the replies come back to
 * handleSegmentFunc, which is registered only while the hall is on the stage. That handler picks
 * the page's method by the sub type and updates the guild records first where a reply changes
 * them. A donation needs both sides: its sender leaves the amount in xpGuildShareData, and the
 * reply's booking reads it from there. The tab stored in the same object decides where a member
 * list goes.
 */
#include "ui/guild/xpGuildYiShiTing.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "COMMUNITY.h"
#include "engine/label/BitmapFontLabel.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/sprite/NineSliceSprite.h"
#include "engine/sprite/Sprite.h"
#include "net/socket/qorNetConnect.h"
#include "qor/base/qorGameMgr.h"
#include "qor/base/qorUtil.h"
#include "ui/base/CQCommonClass.h"
#include "ui/guild/GuildRequest.h"
#include "ui/guild/KGuildData.h"
#include "ui/guild/xpGuildShareData.h"
#include "ui/guild/xpGuildYiShiTingContent.h"
#include "ui/guild/xpGuildYiShiTingList.h"
#include "ui/klib/KTOVRA.h"

namespace {

const char* const kMainScreen = "CQMainSceneLayer";
const char* const kGuildMainScreen = "KGuildMainLayer";
const char* const kBackImage = "ui/n_gongyong/n_jiemian02.png";
const char* const kOrnamentImage = "ui/n_gongyong/n_jiemian04.png";
const char* const kFrameImage = "ui/n_gongyong/n_jiemian01.png";
const char* const kTitleFont = "ui/n_fnt_font/xinxi3.fnt";
const char* const kReturnImage = "ui/n_gongyong/n_jiemian08.png";
const char* const kCloseImage = "ui/n_gongyong/n_jiemian07.png";
// The x of the two ornaments that hang from the top of the back panel.
const float kOrnamentX[] = {375, 825};

// A figure of the role's records after a booking, held in an int.
int32_t booked(int32_t value, int64_t added) {
    // The sum is made in 64 bits and then held at the int limits, so a figure near the top stops
    // there and does not wrap to a negative one: 2147483640 + 20 gives 2147483647.
    return static_cast<int32_t>(std::clamp<int64_t>(value + added, INT32_MIN, INT32_MAX));
}

}  // namespace

// The contents are built only after init has succeeded, and a hall whose init failed is deleted
// here, before autorelease has taken it over.
xpGuildYiShiTing* xpGuildYiShiTing::create() {
    xpGuildYiShiTing* hall = new xpGuildYiShiTing();
    if (!hall->init()) {
        delete hall;
        return nullptr;
    }
    hall->initComponent();
    hall->autorelease();
    return hall;
}

xpGuildYiShiTing::xpGuildYiShiTing() : qorUiScreenLayer(false) {}

void xpGuildYiShiTing::initComponent() {
    setTouchEnabled(true, true);
    engine::Sprite* frame = engine::Sprite::create(kFrameImage);
    // An empty sprite stands in for a missing image, because the title, the list, the page and
    // both buttons are all children of the frame. Without it there would be no way to close the
    // hall.
    if (frame == nullptr) frame = engine::Sprite::create();
    const engine::Size f = frame->getContentSize();

    engine::Node* root = engine::Node::create();
    // The root has the frame's size and is centred on the layer's origin. Moving the layer to the
    // middle of the window at the end therefore centres the whole hall.
    root->setAnchorPoint(engine::Point(0.5f, 0.5f));
    root->setContentSize(f);
    root->setPosition(0, 0);
    addChild(root);
    // Added before the frame, so the panel lies behind it; a missing panel takes its ornaments
    // with it and nothing else.
    if (engine::NineSliceSprite* back = qorUtil::create9Sprite(kBackImage)) {
        back->setContentSize(engine::Size(kBackWidth, kBackHeight));
        back->setAnchorPoint(engine::Point(0, 0));
        back->setPosition(0, 0);
        root->addChild(back);
        for (float x : kOrnamentX) {
            // Anchored at its top middle, at a height of 571 - 20 = 551 on the panel.
            KTOVRA::placeSprite(back, kOrnamentImage, engine::Point(0.5f, 1),
                                engine::Point(x, kBackHeight - 20));
        }
    }
    frame->setAnchorPoint(engine::Point(0, 0));
    frame->setPosition(-3, -2);
    root->addChild(frame);
    m_pFrame = frame;

    if (engine::BitmapFontLabel* title =
            engine::BitmapFontLabel::create(qorUtil::atu_rtBuf("议事大厅"), kTitleFont)) {
        title->setAnchorPoint(engine::Point(0.5f, 1));
        title->setPosition(f.width / 2, f.height - 58);
        // The page reaches up to the title, which stays in front of it.
        frame->addChild(title, 1);
    }
    m_pList = xpGuildYiShiTingList::create();
    if (m_pList != nullptr) {
        m_pList->setPosition(15, 2);
        frame->addChild(m_pList);
    }
    m_pContent = xpGuildYiShiTingContent::create();
    // The hall still opens without a page; handleSegmentFunc then takes no message at all.
    if (m_pContent != nullptr) {
        // Set from the right edge, so the margin of 15 holds for any page width: a frame of 900
        // and a page of 600 give x = 285.
        m_pContent->setPosition(f.width - 15 - m_pContent->getContentSize().width, 18);
        frame->addChild(m_pContent);
    }

    engine::MenuItemSprite* back = CQCommonClass::createMenuItemForButton(
        kReturnImage, kReturnImage, nullptr, static_cast<const char*>(nullptr),
        engine::ObjectCallback(this, &xpGuildYiShiTing::onReturn), false, 0);
    if (back != nullptr) {
        back->setAnchorPoint(engine::Point(0, 0));
        back->setPosition(0, 0);
        engine::Menu* menu = engine::Menu::createWithItem(back);
        menu->setPosition(14, f.height - back->getContentSize().height - 22);
        frame->addChild(menu);
    }
    engine::MenuItemSprite* close = CQCommonClass::createMenuItemForButton(
        kCloseImage, kCloseImage, nullptr, static_cast<const char*>(nullptr),
        engine::ObjectCallback(this, &xpGuildYiShiTing::onClose), false, 0);
    if (close != nullptr) {
        // Read before the click area is widened, because the doubling and the menu's height below
        // need the size of the picture alone.
        const engine::Size image = close->getContentSize();
        qorUtil::setMenuItemClickSize(close, engine::Size(image.width * 2, image.height));
        // Read again after the widening, so this may differ from the picture's width. The menu's x
        // allows for the wider item: with a width of 120 it is the frame's width - 120 + 30 - 18,
        // which is 108 in from the right edge.
        const float width = close->getContentSize().width;
        close->setAnchorPoint(engine::Point(0, 0));
        close->setPosition(0, 0);
        engine::Menu* menu = engine::Menu::createWithItem(close);
        menu->setPosition(f.width - width + width / 4 - 18, f.height - image.height - 22);
        frame->addChild(menu);
    }

    // The window's centre becomes the layer's origin, and with it the centre of the root.
    const engine::Size window = qorUtil::getWinSize();
    setPosition(window.width / 2, window.height / 2);
}

void xpGuildYiShiTing::onEnter() {
    qorUiScreenLayer::onEnter();
    // The removal in onExit names the same selector, target and main type; the two calls must be
    // changed together, or the connection would keep a handler of a hall that is gone.
    qorNetConnect::sharedNetConnect()->registerHandleSegment(
        handlesegment_selector(&xpGuildYiShiTing::handleSegmentFunc), this, GuildRequest::kMainCommunity, 0);
}

void xpGuildYiShiTing::onExit() {
    qorUiScreenLayer::onExit();
    qorNetConnect::sharedNetConnect()->unRegisterHandleSegment(
        handlesegment_selector(&xpGuildYiShiTing::handleSegmentFunc), this, GuildRequest::kMainCommunity);
}

void xpGuildYiShiTing::onClose(engine::Object* sender) {
    (void)sender;
    qorGameMgr::sharedGameMgr()->popLayerAtOnce(kName, true);
}

void xpGuildYiShiTing::onReturn(engine::Object* sender) {
    // The hall may be gone after this call, so the rest works on the screen manager and constants
    // and touches no member.
    onClose(sender);
    qorGameMgr* screens = qorGameMgr::sharedGameMgr();
    screens->pushLayer(kGuildMainScreen, 0, true);
    // Must come after the closing, which shows this layer again.
    screens->setLayerVisable(kMainScreen, false);
}

// True means that the message is used up here, false that it goes on to other handlers.
bool xpGuildYiShiTing::handleSegmentFunc(AbstractData* message) {
    if (message == nullptr || message->getMainType() != GuildRequest::kMainCommunity) return false;
    xpGuildYiShiTingContent* page = m_pContent;
    if (page == nullptr) return false;
    // These are the numbers of the replies. Many follow their request by one, as 20 and 21 or 72
    // and 73, but a member list asked for with 56 arrives as 11, and an expulsion sent as 57 is
    // answered by 36.
    switch (message->getSubType()) {
        case 9: {
            // The cast gives null when the object is not of the class that the sub type promises,
            // and that null is handed on as it is.
            auto* details = dynamic_cast<COMMUNITY_EnterCommunityOk*>(message);
            // The records come before the page, so whatever the page reads from them is already
            // new.
            KGuildData::gCOMMUNITY_EnterCommunityOk(details);
            page->gCOMMUNITY_EnterCommunityOk(details);
            return true;
        }
        case 11: {
            // Taken only by the two tabs that show it; on the others it goes on.
            auto* members = dynamic_cast<COMMUNITY_SendCommunityMemberList*>(message);
            // The role's own row tells its position, whatever the tab.
            KGuildData::takeRolePosition(members);
            // On tab 0 or 3 the list has still brought the role's position up to date, on which
            // the rights in xpGuildShareData rest, although the method then answers false.
            const int tab = xpGuildShareData::shareXpGuildShareData()->m_nCurTab;
            if (tab == 1) page->gCOMMUNITY_SendCommunityMemberList(members);
            if (tab == 2) page->gCOMMUNITY_SendCommunityMemberListJob(members);
            return tab == 1 || tab == 2;
        }
        case 13:
            page->gCOMMUNITY_SendApprovingMemberList(
                dynamic_cast<COMMUNITY_SendApprovingMemberList*>(message));
            return true;
        case 21:
            page->gCOMMUNITY_ModifyDeclarationOk(dynamic_cast<COMMUNITY_ModifyDeclarationOk*>(message));
            return true;
        case 25:
            // This reply and the others handled without a cast serve as bare signals: nothing of
            // their contents is passed on.
            page->gCOMMUNITY_ChangePresidentOk();
            return true;
        case 27:
            page->gCOMMUNITY_ExitCommunityOk();
            return true;
        case 34:
            page->gCOMMUNITY_ChangePositionOk();
            return true;
        case 36:
            page->gCOMMUNITY_FiredMemberOk();
            return true;
        case 38:
            page->gCOMMUNITY_SendGroupMailOk();
            return true;
        case 73:
            gCOMMUNITY_ContributeOk();
            return true;
        default:
            return false;
    }
}

// The reply's contents are not used; the amount is the one that rCOMMUNITY_Contribute stored. Five
// diamonds add 5 * 20 = 100 to the guild's money and 5 * 10 = 50 to the role's contribution.
void xpGuildYiShiTing::gCOMMUNITY_ContributeOk() {
    // Widened to 64 bits before the multiplication: 200000000 * 20 would not fit an int, and
    // booked can only limit a product that is still correct.
    const int64_t amount = xpGuildShareData::shareXpGuildShareData()->m_nContributeNum;
    // A reference, so the sum is written straight into the shared guild record; the same holds for
    // the member record below.
    KGuildData::GuildInfo& guild = KGuildData::getRoleGuildInfo();
    guild.money = booked(guild.money, 20 * amount);
    KGuildData::MemberItemData& own = KGuildData::getRoleMemberItemData();
    own.contribution = booked(own.contribution, 10 * amount);
    // Comes last, so that the page shows the figures just booked.
    if (m_pContent != nullptr) m_pContent->updateMoney();
}

// The pattern of all the senders: the first argument is the request's sub type and the function at
// the end writes its fields. The sub type is also the number by which xpGuildShareData::mayRequest
// picks the right needed, so changing it here means changing it there.
int xpGuildYiShiTing::rCOMMUNITY_EnterCommunity(int guildId) {
    return GuildRequest::send<COMMUNITY_EnterCommunity>(
        8, true, [&](COMMUNITY_EnterCommunity& request) { request.setCommunityId(guildId); });
}

// Sub type 20 is one that mayRequest grants to the president and the vice president alone.
int xpGuildYiShiTing::rCOMMUNITY_ModifyDeclaration(int guildId, std::string text) {
    return GuildRequest::send<COMMUNITY_ModifyDeclaration>(20, true,
                                                           [&](COMMUNITY_ModifyDeclaration& request) {
                                                               request.setCommunityId(guildId);
                                                               request.setDeclaration(text);
                                                           });
}

int xpGuildYiShiTing::rCOMMUNITY_ExitCommunity() {
    // There are no fields to set, so no filling function is given.
    return GuildRequest::send<COMMUNITY_ExitCommunity>(26, true);
}

int xpGuildYiShiTing::rCOMMUNITY_SendGroupMail(std::string text) {
    return GuildRequest::send<COMMUNITY_SendGroupMail>(
        37, true, [&](COMMUNITY_SendGroupMail& request) { request.setMailContent(text); });
}

int xpGuildYiShiTing::rCOMMUNITY_GetCommunityMemberListNew(int guildId, int pageNo) {
    // Sub types 56, 8, 12 and 72 have no case in mayRequest, so it lets them through for every
    // position.
    return GuildRequest::send<COMMUNITY_GetCommunityMemberListNew>(
        56, true, [&](COMMUNITY_GetCommunityMemberListNew& request) {
            request.setCommunityId(guildId);
            request.setPageNumber(pageNo);
        });
}

int xpGuildYiShiTing::rCOMMUNITY_GetApprovingMemberList(int guildId) {
    return GuildRequest::send<COMMUNITY_GetApprovingMemberList>(
        12, true, [&](COMMUNITY_GetApprovingMemberList& request) { request.setCommunityId(guildId); });
}

int xpGuildYiShiTing::rCOMMUNITY_ApproveMember(int guildId, int playerId, unsigned char approve) {
    return GuildRequest::send<COMMUNITY_ApproveMember>(14, true, [&](COMMUNITY_ApproveMember& request) {
        request.setCommunityId(guildId);
        // The request takes an array of players, so the single id is wrapped in an array of length
        // 1.
        DynArray<int> players(1);
        players[0] = playerId;
        request.setPlayerId(players);
        request.setIsApproved(approve);
    });
}

int xpGuildYiShiTing::rCOMMUNITY_ChangePosition(int playerId, unsigned char up) {
    return GuildRequest::send<COMMUNITY_ChangePosition>(33, true, [&](COMMUNITY_ChangePosition& request) {
        request.setPlayerId(playerId);
        request.setIsUp(up);
    });
}

int xpGuildYiShiTing::rCOMMUNITY_FiredMemberNew(int playerId) {
    return GuildRequest::send<COMMUNITY_FiredMemberNew>(
        57, true, [&](COMMUNITY_FiredMemberNew& request) { request.setPlayerId(playerId); });
}

int xpGuildYiShiTing::rCOMMUNITY_ChangePresident(int oldId, int newId) {
    // The rights for 24 and 26 exclude each other: a president may hand over but not quit, so the
    // handover has to come before leaving.
    return GuildRequest::send<COMMUNITY_ChangePresident>(24, true, [&](COMMUNITY_ChangePresident& request) {
        request.setOldPresidentId(oldId);
        request.setNewPresidentId(newId);
    });
}

int xpGuildYiShiTing::rCOMMUNITY_Contribute(int amount) {
    // Stored before the sending, so the amount is in place whenever reply 73 arrives. Storing it
    // books nothing yet; the figures change only in gCOMMUNITY_ContributeOk.
    xpGuildShareData::shareXpGuildShareData()->m_nContributeNum = amount;
    return GuildRequest::send<COMMUNITY_Contribute>(
        72, true, [&](COMMUNITY_Contribute& request) { request.setToken(amount); });
}
