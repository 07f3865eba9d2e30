/*
 * Plays the plot talk of the accepted main task over the hidden main scene, between two bars that
 * slide in from the edges of the screen. Entering the layer copies the current section into lines,
 * builds the box, shows the first line and starts the slide. From then on a touch drives
 * everything: nextSentence moves through the sentences and hands over to nextStoryDlg when a line
 * is used up, and nextStoryDlg calls nextSentence back for its first text. Once the lines run out,
 * a touch sends one report to the server. The screen closes on the answer, not on the touch, and
 * only an accepting answer marks the section as played.
 */
#include "ui/task/qorPlotLayer.h"

#include "TASK.h"
#include "engine/actions/Call.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Array.h"
#include "engine/base/String.h"
#include "engine/label/TtfLabel.h"
#include "engine/scene/Director.h"
#include "engine/sprite/Sprite.h"
#include "engine/touch/TouchDispatcher.h"
#include "engine/base/Log.h"
#include "gameunit/Role.h"
#include "gameunit/Task.h"
#include "gameunit/TaskPlot.h"
#include "gameunit/assignRetained.h"
#include "net/protocol/AbstractData.h"
#include "net/socket/qorNetConnect.h"
#include "qor/base/qorErrProtocol.h"
#include "qor/base/qorGameMgr.h"
#include "qor/base/qorUtil.h"
#include "qor/base/qorNetResMgr.h"
#include "qor/sptMap/AnimatePlayer.h"
#include "qor/sptMap/qorSptAniSprite.h"
#include "qor/sptMap/qorSptAnimation.h"
#include "scene/SceneLoader.h"
#include "ui/base/qorScale2Sprite.h"
#include "ui/base/qorServerText.h"
#include "ui/guide/xpGuideManagement.h"
#include "ui/klib/KCCLayout.h"
#include "ui/klib/KTOVRAUtf8.h"
#include "ui/task/qorPlotManager.h"

namespace {

// levelAniBgFinish pops the layer by this name.
constexpr const char* kScreenName = "qorPlotLayer";
constexpr const char* kBarImage = "ui/task/plotBg.png";
constexpr const char* kTouchNoteImage = "ui/task/nui_zhujiemian01.png";
constexpr const char* kBoxFrameImage = "defaultnull_release.png";
// Used both to register for the task messages and to tell them apart in handleSegment, where it is
// also compared with the main type an error message refers to.
constexpr int kTaskMainType = 19;
constexpr int kNameFontSize = 24;
const engine::Color3 kRoleNameColour(255, 153, 0);
const engine::Color3 kNpcNameColour(0, 138, 255);

engine::Size winSize() {
    return engine::Director::getInstance()->getWinSize();
}

}  // namespace

// ---- qorPlotDlg ----

qorPlotDlg* qorPlotDlg::create() {
    // The line comes back autoreleased, so a caller that wants to keep it must retain it or put it
    // in an array, as initWithTask does.
    qorPlotDlg* line = new qorPlotDlg();
    line->autorelease();
    return line;
}

qorPlotDlg::~qorPlotDlg() {
    if (m_pSentenceArr != nullptr) m_pSentenceArr->release();
}

void qorPlotDlg::setSentenceArr(engine::Array* sentences) {
    TOVRA::assignRetained(m_pSentenceArr, sentences);
}

// ---- qorPlotFullScreen ----

qorPlotFullScreen* qorPlotFullScreen::create() {
    qorPlotFullScreen* page = new qorPlotFullScreen();
    if (!page->init()) {
        delete page;
        return nullptr;
    }
    page->autorelease();
    return page;
}

qorPlotFullScreen::~qorPlotFullScreen() {
    if (m_pLabel != nullptr) m_pLabel->release();
}

bool qorPlotFullScreen::init() {
    engine::Size win = winSize();
    if (!engine::ColorLayer::initWithColor(engine::Color4(0, 0, 0, 0), win.width, win.height)) return false;
    // The text area is 20 smaller than the window in both directions. As onEnter centres the
    // label, that leaves a margin of 10 on each side.
    m_pLabel = engine::TtfLabel::create("", qorUtil::getFontNameChinese(), 30,
                                        engine::Size(win.width - 20, win.height - 20),
                                        engine::TextAlignment::Center, engine::VerticalTextAlignment::Center);
    m_pLabel->retain();
    addChild(m_pLabel);
    return true;
}

// The page is created with alpha 0 and turns opaque black only here. It then covers the speaker,
// the name and the sentence label, which stay in the box beneath it.
void qorPlotFullScreen::onEnter() {
    engine::ColorLayer::onEnter();
    engine::Size win = winSize();
    setColor(engine::Color3(0, 0, 0));
    setOpacity(255);
    m_pLabel->setPosition(engine::Point(win.width / 2, win.height / 2));
}

void qorPlotFullScreen::setText(const std::string& text) {
    m_pLabel->setString(text.c_str());
}

// ---- qorPlotLayer ----

engine::Layer* qorPlotLayer::create() {
    qorPlotLayer* layer = new qorPlotLayer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

// Registers for two main types: the task messages, which carry the answer to the report, and the
// error messages, which tell that the report failed. handleSegment sorts out the sub types itself.
// The main scene is looked up once and is not retained.
qorPlotLayer::qorPlotLayer() {
    qorNetConnect::sharedNetConnect()->registerHandleSegment(handlesegment_selector(&qorPlotLayer::handleSegment),
                                                             this, kTaskMainType, 0);
    qorNetConnect::sharedNetConnect()->registerHandleSegment(handlesegment_selector(&qorPlotLayer::handleSegment),
                                                             this, qorErrProtocol::kMainType, 0);
    m_pMainScene = qorGameMgr::sharedGameMgr()->getLayer("CQMainSceneLayer");
}

// The fields released here hold references of their own besides those of the node tree, so the
// box, labels and sprites can be used while they have no parent. m_pMainScene is missing from the
// list because it was not retained.
qorPlotLayer::~qorPlotLayer() {
    if (m_pFullScreen != nullptr) m_pFullScreen->release();
    if (m_pDlgArr != nullptr) m_pDlgArr->release();
    if (m_pDlgBox != nullptr) m_pDlgBox->release();
    if (m_pSprite != nullptr) m_pSprite->release();
    if (m_pAniSprite != nullptr) m_pAniSprite->release();
    if (m_pNameLabel != nullptr) m_pNameLabel->release();
    if (m_pSentenceLabel != nullptr) m_pSentenceLabel->release();
    if (m_pTask != nullptr) m_pTask->release();
    if (m_pAniPlayer != nullptr) m_pAniPlayer->release();
}

bool qorPlotLayer::init() {
    if (!qorUiTouchLayer::init()) return false;
    setTouchEnabled(true, true);
    return true;
}

void qorPlotLayer::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedHandler(this, kTouchPriority, true);
}

void qorPlotLayer::setDlgArr(engine::Array* lines) {
    TOVRA::assignRetained(m_pDlgArr, lines);
}

void qorPlotLayer::setTask(TOVRA::Task* task) {
    TOVRA::assignRetained(m_pTask, task);
}

// The order matters. initPlotSysLayer ends by showing the first line, so initWithTask must have
// filled the lines before it, and the box must exist before it is added below. The parent check
// keeps a box that is still attached from being added a second time.
void qorPlotLayer::onEnter() {
    qorUiTouchLayer::onEnter();
    initWithTask(TOVRA::Role::getAcceptMainTask());
    initPlotSysLayer();
    enterBgAni();
    if (m_pDlgBox->getParent() == nullptr) addChild(m_pDlgBox, 20);  // over the bars
    schedule(&qorPlotLayer::updateStr, getTypeInterval());
    scheduleUpdate();
}

void qorPlotLayer::onExit() {
    // A closed screen may live on while its figure download holds it; it
    // must not take the answers meant for the next one.
    qorNetConnect::sharedNetConnect()->unRegisterHandleSegment(this);
    unschedule(&qorPlotLayer::updateStr);
    unscheduleUpdate();
    // A closed screen has no use for a speaker's figure still on its way; its
    // player would hold the screen while the screen holds the player.
    if (m_pAniPlayer != nullptr) {
        qorNetResMgr::sharedResMgr()->cancleCallBack(m_pAniPlayer);
        m_pAniPlayer->release();
        m_pAniPlayer = nullptr;
    }
    // However the plot leaves (its end, a close-all, a lost link), it no longer shows.
    qorPlotManager::setIsPlotShowing(false);
    qorUiTouchLayer::onExit();
}

// Runs each frame, so the main scene is hidden again if something else shows it while the plot
// plays. levelAniBgFinish clears the pointer, which ends this.
void qorPlotLayer::update(float) {
    if (m_pMainScene != nullptr && m_pMainScene->isVisible()) m_pMainScene->setVisible(false);
}

// Turns each entry of the current section into one line holding exactly one sentence, and sets
// both indexes back to the start. Without a section the array is empty but not null;
// getCurStoryDlg then returns null and the first accepted touch goes straight to the report.
void qorPlotLayer::initWithTask(TOVRA::Task* task) {
    setTask(task);
    engine::Array* lines = engine::Array::create();
    if (TaskPlotDlgSection* section = qorPlotManager::getCurrentDlgSection(task)) {
        if (engine::Array* data = section->getDlgDataArr()) {
            for (engine::Object* entry : *data) {
                auto* source = static_cast<TaskPlotDlgData*>(entry);
                qorPlotDlg* line = qorPlotDlg::create();
                line->setShowMode(source->getMode());
                line->setNpcName(source->getNpcName());
                line->setNpcDrawId(source->getImgId());
                engine::Array* sentences = engine::Array::create();
                sentences->addObject(engine::String::create(source->getDlg()));
                line->setSentenceArr(sentences);
                lines->addObject(line);
            }
        }
    }
    setDlgArr(lines);
    m_uDlgIndex = 0;
    m_uSentenceIndex = 0;
}

// Builds the box and the touch note only when they are not there yet, then shows the current line.
// The box is hidden at the end and appears when enterAniBgFinish runs, after the bars have
// arrived.
void qorPlotLayer::initPlotSysLayer() {
    engine::Size win = winSize();
    if (m_pDlgBox == nullptr) {
        m_pDlgBox = engine::ColorLayer::create(engine::Color4(0, 0, 0, 0));
        m_pDlgBox->retain();
        qorScale2Sprite* frame = qorScale2Sprite::create(kBoxFrameImage, qorScale2Sprite::kHorizontal);
        engine::Size boxSize(win.width - 60, getPlotBgHeight());
        if (frame != nullptr) {
            frame->setTag(kTagBoxFrame);
            frame->setLength(boxSize.width);
            frame->setContentSize(boxSize);
            // The size is read back from the frame, so that m_tBoxSize holds what the frame really
            // took. nextStoryDlg computes all its positions from it.
            boxSize = frame->getContentSize();
            m_pDlgBox->addChild(frame);
        }
        m_tBoxSize = boxSize;
        m_pDlgBox->setContentSize(boxSize);
        if (frame != nullptr) frame->setPosition(engine::Point(boxSize.width / 2, boxSize.height / 2));

        // The box's own origin is its centre for the speaker and labels.
        engine::Node* centre = engine::Node::create();
        centre->setPosition(engine::Point(boxSize.width / 2, boxSize.height / 2));
        m_pDlgBox->addChild(centre, 1, 1);

        m_pSprite = engine::Sprite::create();
        m_pSprite->retain();
        centre->addChild(m_pSprite);
        m_pAniSprite = qorSptAniSprite::create();
        m_pAniSprite->retain();
        centre->addChild(m_pAniSprite);

        m_pNameLabel = engine::TtfLabel::create("", qorUtil::getFontNameChinese(), kNameFontSize);
        m_pNameLabel->retain();
        centre->addChild(m_pNameLabel, 2);

        // The size of 1 by 1 is only a start value: nextSentence sets the real dimensions from
        // m_tTextRect before it shows a text. The top left anchor makes the text grow downwards
        // from its position.
        m_pSentenceLabel = engine::TtfLabel::create("", qorUtil::getFontNameChinese(), 20, engine::Size(1, 1),
                                                    engine::TextAlignment::Left);
        m_pSentenceLabel->retain();
        m_pSentenceLabel->setColor(engine::Color3(254, 254, 254));
        m_pSentenceLabel->setAnchorPoint(engine::Point(0, 1));
        engine::Node* textNode = engine::Node::create();
        textNode->addChild(m_pSentenceLabel);
        centre->addChild(textNode, 2);
    }
    if (KCCLayout::findNodeByName(this, "touchNote") == nullptr) {
        engine::Sprite* note = engine::Sprite::create(kTouchNoteImage);
        if (note != nullptr) {
            note->setAnchorPoint(engine::Point(1, 0));
            note->setPosition(engine::Point(win.width - 16, win.height + 10));
            // The user object carries the name by which findNodeByName finds the note, both in the
            // check above and in slideBars.
            note->setUserObject(engine::String::create("touchNote"));
            addChild(note, 100);
        }
    }
    nextStoryDlg();
    m_pDlgBox->setVisible(false);
}

// Moves the top bar and the touch note by dy and the bottom bar by -dy, so one sign closes the
// bars in and the other takes them out. The callback hangs on the bottom bar alone and so runs
// once. If either bar is missing, nothing moves and done is not called; the caller must then do
// the final step itself.
bool qorPlotLayer::slideBars(float dy, void (qorPlotLayer::*done)()) {
    engine::Node* top = getChildByTag(kTagTopBar);
    engine::Node* bottom = getChildByTag(kTagBottomBar);
    if (top == nullptr || bottom == nullptr) return false;
    top->runAction(engine::MoveBy::create(getPlotBgAniTime(), engine::Point(0, dy)));
    if (engine::Node* note = KCCLayout::findNodeByName(this, "touchNote")) {
        note->runAction(engine::MoveBy::create(getPlotBgAniTime(), engine::Point(0, dy)));
    }
    bottom->runAction(engine::Sequence::create(engine::MoveBy::create(getPlotBgAniTime(), engine::Point(0, -dy)),
                                               engine::Call::create(this, done)));
    return true;
}

// Puts the bars just outside the screen and slides them in by their height. With a height of 100,
// the top bar starts with its lower edge on the upper screen edge and moves by -100, while the
// bottom bar starts with its upper edge at 0 and moves by +100. Bars that already exist are reused
// and set back to the start.
void qorPlotLayer::enterBgAni() {
    setIsBgAniing(true);
    engine::Size win = winSize();
    float h = getPlotBgHeight();
    const struct {
        int tag;
        engine::Point anchor;
        engine::Point position;
    } bars[] = {{kTagTopBar, engine::Point(0, 0), engine::Point(0, win.height)},
                {kTagBottomBar, engine::Point(0, 1), engine::Point(0, 0)}};
    for (const auto& bar : bars) {
        engine::Node* node = getChildByTag(bar.tag);
        if (node == nullptr) {
            engine::Sprite* sprite = engine::Sprite::create(kBarImage);
            if (sprite == nullptr) continue;
            addChild(sprite, 10, bar.tag);
            node = sprite;
        }
        node->setAnchorPoint(bar.anchor);
        node->setPosition(bar.position);
        engine::Size size = node->getContentSize();
        // The picture is stretched to the window width and the bar height: 200 by 50 in a window
        // 800 wide with a height of 100 gives scales of 4 and 2. The check avoids dividing by zero
        // for an empty picture.
        if (size.width > 0 && size.height > 0) {
            node->setScaleX(win.width / size.width);
            node->setScaleY(h / size.height);
        }
    }
    if (!slideBars(-h, &qorPlotLayer::enterAniBgFinish)) {
        // Without its bars the plot cannot be shown: leave it unplayed.
        engine::log("plot: the bars are missing, the plot screen closes");
        levelAniBgFinish();
    }
}

// Until this runs, touchBegan ignores touches, so no line can be passed while the box is still
// hidden.
void qorPlotLayer::enterAniBgFinish() {
    if (m_pDlgBox != nullptr) m_pDlgBox->setVisible(true);
    setIsBgAniing(false);
}

// The flag lets the closing slide start only once, even if both an error and an answer arrive. It
// also makes touchBegan ignore touches while the bars move out. Without bars the final step is
// taken at once.
void qorPlotLayer::levelBgAni() {
    if (m_bClosing) return;
    m_bClosing = true;
    if (m_pDlgBox != nullptr) m_pDlgBox->setVisible(false);
    if (!slideBars(getPlotBgHeight(), &qorPlotLayer::levelAniBgFinish)) levelAniBgFinish();
}

// Also reached directly from enterBgAni when the bars are missing, which is why it sets the
// closing flag itself.
void qorPlotLayer::levelAniBgFinish() {
    m_bClosing = true;
    m_pMainScene = nullptr;
    qorPlotManager::setIsPlotShowing(false);
    qorGameMgr::sharedGameMgr()->popLayer(kScreenName, false);
}

// Closes the same way as after a played section. The section stays unplayed simply because
// setPlayed is not called on this path.
void qorPlotLayer::closeUnplayed() {
    levelBgAni();
}

// Null when there are no lines or the index has passed the last one. nextSentence and nextStoryDlg
// take that as the end of the plot.
qorPlotDlg* qorPlotLayer::getCurStoryDlg() const {
    if (m_pDlgArr == nullptr || m_uDlgIndex >= m_pDlgArr->count()) return nullptr;
    return static_cast<qorPlotDlg*>(m_pDlgArr->objectAtIndex(m_uDlgIndex));
}

// Null when the sentences of the line are used up, which tells nextSentence to go on to the next
// line. An empty sentence is not null and still takes a touch of its own.
const char* qorPlotLayer::getCurSentence() const {
    qorPlotDlg* line = getCurStoryDlg();
    if (line == nullptr || line->getSentenceArr() == nullptr) return nullptr;
    if (m_uSentenceIndex >= line->getSentenceArr()->count()) return nullptr;
    return static_cast<engine::String*>(line->getSentenceArr()->objectAtIndex(m_uSentenceIndex))->getString().c_str();
}

engine::Sprite* qorPlotLayer::getCurSprite() const {
    if (m_nSpriteType == 1) return m_pAniSprite;
    return m_pSprite;
}

// Gives the point for the centre of the box, not for its corner; nextStoryDlg subtracts half the
// box size.
engine::Point qorPlotLayer::getShowPt(int mode) const {
    engine::Size win = winSize();
    if (mode == 0 || mode == 1) return engine::Point(win.width / 2, 69);
    return engine::Point(win.width / 2, win.height / 2);
}

// Sets up the speaker, name and text area for the current line and shows its first sentence.
// Returns false only when no line is left. It does not move m_uDlgIndex itself; nextSentence does
// that before calling it.
bool qorPlotLayer::nextStoryDlg() {
    qorPlotDlg* line = getCurStoryDlg();
    if (line == nullptr) return false;
    m_uSentenceIndex = 0;
    for (engine::Sprite* sprite : {m_pSprite, static_cast<engine::Sprite*>(m_pAniSprite)}) {
        // The sprites are reused from line to line. Hiding them keeps the last speaker from
        // showing while a new figure is missing, and the flip left by a line on the other side
        // must be undone.
        sprite->setVisible(false);
        sprite->setFlipX(false);
    }
    int mode = line->getShowMode();
    if (mode == 2) {
        // The page must exist before nextSentence runs, because nextSentence chooses between the
        // page and the sentence label by whether m_pFullScreen is set.
        if (m_pFullScreen == nullptr) {
            m_pFullScreen = qorPlotFullScreen::create();
            m_pFullScreen->retain();
            m_pDlgBox->addChild(m_pFullScreen, 50);
        }
        m_pDlgBox->setPosition(engine::Point(0, 0));
        nextSentence();
        return true;
    }
    if (m_pFullScreen != nullptr) {
        // For the same reason the page has to go, and its pointer must be cleared, before a line
        // with a speaker is shown; otherwise the sentence would still be written to the page.
        m_pFullScreen->removeFromParent();
        m_pFullScreen->release();
        m_pFullScreen = nullptr;
    }
    // Type 1 makes getCurSprite return m_pAniSprite, so this must come before initSpriteWithAni
    // and adjustCurSprite.
    setSpriteType(1);
    // A draw id of -1 stands for the player: figure and name come from the role, and the name is
    // orange instead of blue.
    if (line->getNpcDrawId() == -1) {
        TOVRA::AnimatePlayer* body = TOVRA::Role::shareRole()->getBodyPlayer();
        initSpriteWithAni(body != nullptr ? body->getAnimation(0) : nullptr);
        m_pNameLabel->setString(qorServerText::cutName(TOVRA::Role::shareRole()->m_strName.getStlString()).c_str());
        m_pNameLabel->setColor(kRoleNameColour);
    } else {
        if (qorSptAnimation* onMap = TOVRA::SceneLoader::getNpcPlotAni(line->getNpcDrawId())) {
            initSpriteWithAni(onMap);
        } else {
            // Not on this map: fetch the figure; the speaker stays empty until it is here.
            if (m_pAniPlayer != nullptr) m_pAniPlayer->release();
            m_pAniPlayer = TOVRA::AnimatePlayer::create();
            m_pAniPlayer->retain();
            m_nAwaitedFigureId = line->getNpcDrawId();
            m_pAniPlayer->downloadRes_iwcoFile(qorNetResMgr::getIWcoPathById(m_nAwaitedFigureId), this,
                                               sptanidownloadfunc_selector(&qorPlotLayer::npcResDownload),
                                               m_nAwaitedFigureId);
        }
        m_pNameLabel->setString(qorServerText::cutName(line->getNpcName()).c_str());
        m_pNameLabel->setColor(kNpcNameColour);
    }
    adjustCurSprite();
    float w = m_tBoxSize.width;
    float h = m_tBoxSize.height;
    if (mode == 0) {
        // Positions count from the middle of the box. For a box 740 by 100, p.x is -370 + 128 =
        // -242, and the text is 592 wide, so it runs from -242 to 350 and stays inside the right
        // edge at 370.
        engine::Point p(-w / 2 + 128, -h / 2 + 4);
        getCurSprite()->setPosition(engine::Point(p.x, p.y + 14));
        m_pNameLabel->setAnchorPoint(engine::Point(0, 1));
        m_pNameLabel->setPosition(engine::Point(p.x, h / 2 - 22));
        m_pSentenceLabel->setPosition(engine::Point(p.x, h / 2 - 50));
        m_tTextRect = engine::Rect(p.x, h / 2 - 50, 0.8f * w, 56);
    } else if (mode == 1) {
        engine::Point p(w / 2 - 128, -h / 2 + 4);
        getCurSprite()->setPosition(engine::Point(w / 2, p.y + 14));
        m_pNameLabel->setAnchorPoint(engine::Point(1, 1));
        m_pNameLabel->setPosition(engine::Point(w / 2 - 128, h / 2 - 22));
        // Mirrors the text area of mode 0: with a width of 740, x is 370 - 128 - 592 = -350, and
        // the text ends at 242, where the right-aligned name ends too.
        float x = w / 2 - 128 - 0.8f * w;
        m_pSentenceLabel->setPosition(engine::Point(x, h / 2 - 50));
        m_tTextRect = engine::Rect(x, h / 2 - 50, 0.8f * w, 56);
    }
    // Called after the text area is set, because nextSentence takes the label dimensions from
    // m_tTextRect.
    nextSentence();
    // The box stands with its centre on the show point.
    engine::Point centre = getShowPt(mode);
    // In a window 800 wide, a box of 740 by 100 in mode 0 or 1 has its centre at (400, 69) and so
    // its corner at (30, 19).
    m_pDlgBox->setPosition(engine::Point(centre.x - m_tBoxSize.width / 2, centre.y - m_tBoxSize.height / 2));
    return true;
}

// Turns and aligns the figure for the mode of the current line. It needs the figure's outline, so
// it runs after initSpriteWithAni, and again when a downloaded figure arrives.
void qorPlotLayer::adjustCurSprite() {
    qorPlotDlg* line = getCurStoryDlg();
    if (line == nullptr) return;
    int mode = line->getShowMode();
    if (mode != 0 && mode != 1 && mode != 2) return;
    if (mode != 0) getCurSprite()->setFlipX(true);
    if (getCurSprite() == m_pAniSprite) {
        engine::Rect outer = m_pAniSprite->getOutRect();
        // Mode 0: the figure's right edge at its position; otherwise its left edge.
        if (mode == 0) {
            m_pAniSprite->translate(-(outer.origin.x + outer.size.width), 0);
        } else {
            m_pAniSprite->translate(outer.origin.x, 0);
        }
    } else {
        m_pSprite->setAnchorPoint(mode == 0 ? engine::Point(1, 0) : engine::Point(0, 0));
    }
}

// Shows the first frame of the animation as a still figure. With no animation or no frames it
// returns early, and the sprite stays hidden as nextStoryDlg left it.
void qorPlotLayer::initSpriteWithAni(qorSptAnimation* animation) {
    if (animation == nullptr || animation->getFrames().empty()) return;
    engine::Sprite* sprite = getCurSprite();
    if (sprite == m_pAniSprite) {
        m_pAniSprite->addAnimationToDict(0, animation);
        m_pAniSprite->setDisplayFrameWithAnimationName(0, 0);
    }
    sprite->setVisible(true);
}

void qorPlotLayer::npcResDownload(int figureId) {
    // Drops an answer whose id is not the one awaited last: if 102 was requested after 101, the
    // answer for 101 changes nothing. The player is null once onExit has given it up, and without
    // a path there is nothing to build from.
    if (figureId != m_nAwaitedFigureId || m_pAniPlayer == nullptr || m_pAniPlayer->getPath().empty()) return;
    m_pAniPlayer->buildIwcoAni(m_pAniPlayer->getPath());
    initSpriteWithAni(m_pAniPlayer->getAnimation(0));
    adjustCurSprite();
}

// Shows the next sentence, or moves to the next line when the current one has none left. At the
// end it returns false without raising m_uDlgIndex, so it can be called again and gives the same
// result.
bool qorPlotLayer::nextSentence() {
    const char* sentence = getCurSentence();
    if (sentence == nullptr) {
        if (getCurStoryDlg() == nullptr) return false;
        ++m_uDlgIndex;
        return nextStoryDlg();
    }
    // A sentence is typed out a character a frame, each frame the whole of what is typed
    // drawn again: it is cut to the one bound first.
    if (m_pFullScreen != nullptr) {
        m_pFullScreen->setText(qorServerText::cut(sentence));
    } else {
        m_pSentenceLabel->setDimensions(m_tTextRect.size);
        m_strSentence = qorServerText::cut(sentence);
        // Typing starts over with an empty label; updateStr adds the characters from here on.
        m_nTypedCount = 0;
        m_pSentenceLabel->setString("");
        m_pSentenceLabel->setAnchorPoint(engine::Point(0, 1));
    }
    // The index already points past the sentence being shown. With one sentence per line, the next
    // call therefore finds none and moves to the next line.
    ++m_uSentenceIndex;
    return true;
}

void qorPlotLayer::updateStr(float) {
    // Counts characters, not bytes, so a character of several bytes is not cut in half. For a
    // sentence of two characters the count goes 1, 2, 3 and then stays, as the length is now below
    // it.
    if (KTOVRA::getLengthForUTF8(m_strSentence.c_str()) < m_nTypedCount) return;
    ++m_nTypedCount;
    m_pSentenceLabel->setString(KTOVRA::getSubStrForUTF8(m_strSentence.c_str(), 0, m_nTypedCount).c_str());
}

// Returns true on each path, so the layer claims the touch even when it does nothing with it. A
// touch during typing does not complete the sentence but goes on to the next one.
bool qorPlotLayer::touchBegan(engine::Touch*) {
    if (getIsBgAniing() || m_bClosing) return true;
    // m_bSent is tested after nextSentence has found nothing more to show. It keeps further
    // touches from sending a second report while the answer is awaited.
    if (nextSentence() || m_bSent) return true;
    TaskPlotDlgSection* section = qorPlotManager::getCurrentDlgSection(m_pTask);
    auto* report = new TASK_SendTaskPlotState();
    report->setTaskId(m_pTask != nullptr ? m_pTask->getTaskId() : 0);
    report->setPlotId(section != nullptr ? section->getPlotId() : 0);
    // Watched, so that a lost answer closes the screen like a refusal.
    report->setIsCheckReturnOverTime(true);
    m_bSent = true;
    qorNetConnect::sharedNetConnect()->sendRequest(report);
    xpGuideManagement::sharedXpGuideManagement()->checkFistGuideCanBegin();
    return true;
}

// Handles the two ways a report can end: an error about the report, or the result message. Both
// close the screen, but true is returned only for the result.
bool qorPlotLayer::handleSegment(AbstractData* message) {
    if (message == nullptr) return false;
    if (message->getMainType() == qorErrProtocol::kMainType) {
        auto* error = dynamic_cast<qorErrProtocol*>(message);
        // The error message names the request it belongs to by its own main and sub type. Errors
        // about other requests must not close the plot.
        if (error != nullptr && error->getErrMainType() == kTaskMainType && error->getErrSubType() == 20) {
            engine::log("plot: the report of the section failed, the plot stays unplayed");
            closeUnplayed();
        }
        return false;
    }
    if (message->getMainType() != kTaskMainType || message->getSubType() != 21) return false;
    auto* result = dynamic_cast<TASK_TaskPlotStateResult*>(message);
    if (result == nullptr) return false;
    if (result->getResult()) {
        if (TaskPlotDlgSection* section = qorPlotManager::getCurrentDlgSection()) section->setPlayed(true);
    } else {
        engine::log("plot: the server refused the section, the plot stays unplayed");
    }
    // Closes after a refusal as well, since with m_bSent set further touches would not send the
    // report again.
    levelBgAni();
    return true;
}
