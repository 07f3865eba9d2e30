// An animated chat expression: a sprite stepping through the square frames of
// a horizontal strip "ui/chat/expression/<code>.png", each for its own time
// from "<code>.json"; and the process-wide list of known codes, read from
// "ui/chat/expression/expression.json", which decides what follows a "#" in
// chat text.
#pragma once

#include <string>
#include <vector>

#include "engine/sprite/Sprite.h"

namespace engine {
class Texture;
}

// One entry of the code list.
class KExpressionInfo {
  public:
    explicit KExpressionInfo(const std::string& code = std::string()) : m_strCode(code) {}
    const std::string& getCode() const { return m_strCode; }

  private:
    std::string m_strCode;
};

class KChatExpression : public engine::Sprite {
  public:
    // Frames one expression steps through; a description that gives more
    // (as a list or as a count) shows the first ones, with a log line.
    static constexpr int kMaxFrames = 64;

    // Null when the code's files are missing or malformed, or the code is no
    // plain file name (empty, or holding "/", "\" or "..").
    static KChatExpression* create(const char* code);

    KChatExpression() = default;
    ~KChatExpression() override;

    virtual bool initWithCode(const char* code);
    virtual engine::Texture* getMapTexture() const { return m_pMapTexture; }
    // Retains the new strip and releases the old one.
    virtual void setMapTexture(engine::Texture* texture);
    // Starts the animation at the first frame.
    void onEnter() override;

    // A plain sprite of the key frame; null before a successful init.
    engine::Sprite* createSpriteByKeyFrame();
    int getCurrentFrame() const { return m_nCurFrame; }
    const std::vector<float>& getFrameIntervals() const { return m_vFrameIntervals; }
    int getKeyFrameIndex() const { return m_nKeyFrameIndex; }

    // Reads the code list once; a missing list file leaves it empty (and a
    // later call tries again).
    static void loadExpressionInfo();
    // Tests: the code list emptied; the next loadExpressionInfo() reads it again.
    static void resetExpressionInfo() { mExpressionInfos.clear(); }
    // The longest listed code the text begins with (the first listed among
    // equally long ones); null when none.
    static const char* getMatchCodeWithString(const char* text);
    static int getExpressionCount();
    // Null outside the list.
    static const char* getExpressionCodeByIndex(int index);
    // True when the code is exactly one of the listed codes.
    static bool isKnownCode(const char* code);

    static std::vector<KExpressionInfo> mExpressionInfos;

  private:
    void stepFrame();

    std::vector<float> m_vFrameIntervals;
    engine::Texture* m_pMapTexture = nullptr;  // retained
    int m_nCurFrame = -1;
    int m_nKeyFrameIndex = -1;
};
