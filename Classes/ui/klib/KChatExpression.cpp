/*
 * Plays animated chat pictures and looks up their codes. create reads a JSON description and a PNG
 * strip of frames for one code; the animation starts in onEnter, after which stepFrame shows a
 * frame and schedules itself again after that frame's interval. Apart from the single pictures, a
 * list of codes shared by all instances is filled by loadExpressionInfo; the matching and index
 * functions find nothing until that has run.
 */
#include "ui/klib/KChatExpression.h"

#include <cstring>

#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/texture/Texture.h"
#include "ui/klib/KCocoUi.h"
#include "ui/klib/KSpineJson.h"

std::vector<KExpressionInfo> KChatExpression::mExpressionInfos;

namespace {

const char* const kFolder = "ui/chat/expression/";
const char* const kCodeList = "ui/chat/expression/expression.json";
// Marks the pending step of the chain so that onEnter can find and stop it.
const int kFrameActionTag = 0x4b45;

// Codes come from received chat text and become file names: only a plain name
// inside the expression folder is accepted.
bool isPlainFileName(const char* code) {
    return *code != '\0' && std::strchr(code, '/') == nullptr && std::strchr(code, '\\') == nullptr &&
           std::strstr(code, "..") == nullptr;
}

}  // namespace

KChatExpression* KChatExpression::create(const char* code) {
    KChatExpression* expression = new KChatExpression();
    if (expression->init() && expression->initWithCode(code)) {
        // The object joins the pool only after success, which is why the failure path may delete
        // it directly.
        expression->autorelease();
        return expression;
    }
    delete expression;
    return nullptr;
}

KChatExpression::~KChatExpression() {
    if (m_pMapTexture != nullptr) m_pMapTexture->release();
}

bool KChatExpression::initWithCode(const char* code) {
    if (code == nullptr || !isPlainFileName(code)) return k_gt_InsertBreakpoint(0) != 0;
    const std::string base = std::string(kFolder) + code;
    KSpineJson description = KCocoUi::createJsonWithFile((base + ".json").c_str());
    if (description.empty()) return k_gt_InsertBreakpoint(0) != 0;
    bool ok = false;
    engine::Sprite* strip = engine::Sprite::create(base + ".png");
    KSpineJson intervals = description.getItem("frameIntervals");
    if (strip != nullptr && strip->getTexture() != nullptr) {
        // The strip sprite is temporary; setMapTexture retains its texture so that it outlives the
        // sprite.
        setMapTexture(strip->getTexture());
        // stepFrame increments before drawing, so -1 makes frame 0 the first one shown.
        m_nCurFrame = -1;
        m_vFrameIntervals.clear();
        if (!intervals.empty()) {
            int count = 0;
            // Two forms are accepted: a list with one interval per frame, or an object with a
            // common one. A "frameCount" of 3 with a "frameInterval" of 0.2 gives 0.2, 0.2, 0.2.
            // count runs on past kMaxFrames so that the log can name the full number.
            if (intervals.getType() == 5) {
                for (KSpineJson item = intervals.getItemAt(0); !item.empty(); item = item.getNext()) {
                    if (++count <= kMaxFrames) m_vFrameIntervals.push_back(item.getFloat(0));
                }
            } else {
                count = intervals.getItemInt("frameCount", 0);
                const float interval = intervals.getItemFloat("frameInterval", 1);
                for (int i = 0; i < count && i < kMaxFrames; ++i) m_vFrameIntervals.push_back(interval);
            }
            if (count > kMaxFrames) {
                engine::log("KChatExpression %s: %d frames, only the first %d are shown", code, count,
                            kMaxFrames);
            }
        }
        // Without at least one interval there is nothing to play, and creation fails.
        if (!m_vFrameIntervals.empty()) {
            m_nKeyFrameIndex = description.getItemInt("keyFrameIndex", 0);
            // Frames are square and lie in one row, so the strip's height is also the frame width:
            // in a strip 40 high, frame 2 starts at x = 80.
            float h = float(int(strip->getContentSize().height));
            setContentSize(engine::Size(h, h));
            setAnchorPoint(engine::Point(0, 0));
            ok = true;
        }
    }
    description.dispose();
    return ok ? true : k_gt_InsertBreakpoint(0) != 0;
}

void KChatExpression::setMapTexture(engine::Texture* texture) {
    if (texture == m_pMapTexture) return;
    // Retaining the new texture before releasing the old one keeps a last reference from vanishing
    // in between.
    if (texture != nullptr) texture->retain();
    if (m_pMapTexture != nullptr) m_pMapTexture->release();
    m_pMapTexture = texture;
}

void KChatExpression::onEnter() {
    engine::Sprite::onEnter();
    // A second entry restarts the chain instead of running two.
    stopActionByTag(kFrameActionTag);
    stepFrame();
}

void KChatExpression::stepFrame() {
    if (m_vFrameIntervals.empty() || m_pMapTexture == nullptr) return;
    ++m_nCurFrame;
    // Wraps to the start: three intervals give the frames 0, 1, 2, 0 and so on.
    if (m_nCurFrame >= int(m_vFrameIntervals.size())) m_nCurFrame = 0;
    const engine::Size size = getContentSize();
    const float w = float(int(size.width));
    setTexture(m_pMapTexture);
    setTextureRect(engine::Rect(float(m_nCurFrame) * w, 0, w, size.height));
    setAnchorPoint(engine::Point(0, 0));
    // Each step queues just one delay and one call, so every frame can have its own duration.
    engine::Action* next =
        engine::Sequence::create(engine::Delay::create(m_vFrameIntervals[size_t(m_nCurFrame)]),
                                 engine::Call::create(this, &KChatExpression::stepFrame));
    next->setTag(kFrameActionTag);
    runAction(next);
}

// Makes a separate still sprite from the same strip, which does not follow the animation. A
// negative key frame index means there is none.
engine::Sprite* KChatExpression::createSpriteByKeyFrame() {
    if (m_nKeyFrameIndex < 0 || m_pMapTexture == nullptr) return nullptr;
    const engine::Size size = getContentSize();
    const float w = float(int(size.width));
    return engine::Sprite::createWithTexture(m_pMapTexture,
                                             engine::Rect(float(m_nKeyFrameIndex) * w, 0, w, size.height));
}

void KChatExpression::loadExpressionInfo() {
    // The list is read once. After a failed read it is still empty, so the next call tries again.
    if (!mExpressionInfos.empty()) return;
    KSpineJson list = KCocoUi::createJsonWithFile(kCodeList);
    if (list.empty()) return;
    KSpineJson expressions = list.getItem("expressions");
    for (KSpineJson item = expressions.getItemAt(0); !item.empty(); item = item.getNext()) {
        mExpressionInfos.emplace_back(item.getItemString("code", "NULL"));
    }
    list.dispose();
}

const char* KChatExpression::getMatchCodeWithString(const char* text) {
    if (text == nullptr) return nullptr;
    const std::string* best = nullptr;
    for (const KExpressionInfo& info : mExpressionInfos) {
        const std::string& code = info.getCode();
        // An empty code would match any text, since a comparison of length 0 succeeds. Requiring a
        // longer code than the best so far makes the longest prefix win: with "ab" and "abc"
        // known, the text "abcd" gives "abc".
        if (code.empty() || (best != nullptr && code.size() <= best->size())) continue;
        if (std::strncmp(text, code.c_str(), code.size()) == 0) best = &code;
    }
    return best != nullptr ? best->c_str() : nullptr;
}

int KChatExpression::getExpressionCount() {
    return int(mExpressionInfos.size());
}

const char* KChatExpression::getExpressionCodeByIndex(int index) {
    if (index < 0 || index >= getExpressionCount()) return nullptr;
    // The pointer leads into the shared list, so the caller must not free it.
    return mExpressionInfos[size_t(index)].getCode().c_str();
}

bool KChatExpression::isKnownCode(const char* code) {
    if (code == nullptr) return false;
    for (const KExpressionInfo& info : mExpressionInfos) {
        // The whole string has to match here, unlike the prefix search in getMatchCodeWithString.
        if (!info.getCode().empty() && info.getCode() == code) return true;
    }
    return false;
}
