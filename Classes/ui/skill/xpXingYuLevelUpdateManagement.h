// The star dial of the star-domain page: four numbered plates with a needle
// pointing at the main star being filled, five pips for the stars lit on it,
// and in the middle the constellation of the current main star (six stars
// joined by five animated lines) over the totem of the player's job. Built
// once with the dial, afterwards only updated through setShineLevel.
#pragma once

#include <string>

#include "engine/scene/Geometry.h"
#include "engine/scene/Node.h"
#include "engine/scene/TintNode.h"
#include "engine/sprite/Sprite.h"
#include "ui/base/qorUiCliper.h"

namespace engine {
class Array;
class BitmapFontLabel;
}  // namespace engine
namespace TOVRA {
class AnimatePlayer;
}

// The job group (0..3) of a job: four jobs to a group; a job outside 0..15 uses group 0.
int xpXingYuJobGroup(int job);

// An animated line between two points of the constellation, clipped to the
// segment with a 10-point margin.
class xpXingYuLineDesc : public engine::TintNode, public qorUiCliper {
  public:
    static constexpr const char* kAnimation = "animate/lianxian/lianxian.ani";

    // Stands at the head; hidden. Autoreleased; null when it cannot be made.
    static xpXingYuLineDesc* create(const engine::Point& head, const engine::Point& tail);
    void visit() override;
    // Shown or hidden; shown with fade, it fades in over 0.8 s.
    void setDisplay(bool show, bool fade);

    virtual const engine::Point& getHeadPoint() const { return m_tHeadPoint; }
    virtual void setHeadPoint(const engine::Point& point) { m_tHeadPoint = point; }
    virtual const engine::Point& getTailPoint() const { return m_tTailPoint; }
    virtual void setTailPoint(const engine::Point& point) { m_tTailPoint = point; }
    TOVRA::AnimatePlayer* getAnimation() const { return m_pAnimation; }

  private:
    xpXingYuLineDesc() = default;
    void initLine(const engine::Point& head, const engine::Point& tail);

    engine::Point m_tHeadPoint;
    engine::Point m_tTailPoint;
    TOVRA::AnimatePlayer* m_pAnimation = nullptr;  // the child
};

// The constellation of the current main star, its totem and the level title.
class xpXingYuMainBlock : public engine::Node {
  public:
    static constexpr int kStars = 6;
    static constexpr int kLines = 5;
    static constexpr int kMaps = 4;
    static constexpr int kTitleZ = 10000;
    static constexpr const char* kStarAnimation = "animate/tianfu/tianfu.ani";
    static constexpr const char* kLastStarAnimation = "animate/dianxing3/dianxing3.ani";
    // The totem's place and the title's.
    static engine::Point totemPosition() { return engine::Point(253, 261); }
    static engine::Point titlePosition() { return engine::Point(253, 412); }
    // Where star (0..5) of a map (0..3) of a job group (0..3) stands.
    static engine::Point starPoint(int group, int map, int star);

    static xpXingYuMainBlock* create();
    ~xpXingYuMainBlock() override;

    // Shows a state (values as the dial got them).
    void updateMainBlcok(int level, int lit, int exp, unsigned char clicked);
    static int getMapIndexByRoleJob(int job);
    static const char* getAnimalStarByRoleJob(int job);
    static const char* getTitleBMFontByRoleJob(int job);
    // Loads map m (0..3) of the role's job group: stars hidden and moved, five new lines.
    void setStarMap(int map);
    // Shows the first n stars (0..6) and the lines between them; the newest fades in.
    void setStarShine(int n);
    // The totem: 0 hidden, 1 a star just lit, 2 breathing, 3 a new level.
    void setStarAnimalImage(int mode);
    void animalImageActionDown();

    virtual int getMapIndex() const { return m_nMapIndex; }
    virtual void setMapIndex(int index) { m_nMapIndex = index; }
    virtual int getShineIndex() const { return m_nShineIndex; }
    virtual void setShineIndex(int index) { m_nShineIndex = index; }
    virtual engine::Sprite* getAnimalImage() const { return m_pAnimalImage; }
    virtual void setAnimalImage(engine::Sprite* image) { m_pAnimalImage = image; }
    virtual engine::Sprite* getAnimalImage2() const { return m_pAnimalImage2; }
    virtual void setAnimalImage2(engine::Sprite* image) { m_pAnimalImage2 = image; }
    virtual bool getActiveStar() const { return m_bActiveStar; }
    virtual void setActiveStar(bool active) { m_bActiveStar = active; }
    virtual engine::BitmapFontLabel* getStarTitleBMFont() const { return m_pStarTitleBMFont; }
    virtual void setStarTitleBMFont(engine::BitmapFontLabel* label) { m_pStarTitleBMFont = label; }

    engine::Array* getLineArray() const { return m_pLineArray; }
    engine::Array* getStarArray() const { return m_pStarArray; }
    TOVRA::AnimatePlayer* starAt(int i) const;
    xpXingYuLineDesc* lineAt(int i) const;
    // The last mode setStarAnimalImage ran with (-1 before the first).
    int getAnimalMode() const { return m_nAnimalMode; }

  private:
    xpXingYuMainBlock() = default;
    bool initStarNode();

    engine::Array* m_pLineArray = nullptr;  // retained
    engine::Array* m_pStarArray = nullptr;  // retained
    int m_nMapIndex = -1;
    int m_nShineIndex = -1;
    engine::Sprite* m_pAnimalImage = nullptr;   // child
    engine::Sprite* m_pAnimalImage2 = nullptr;  // child
    bool m_bActiveStar = false;
    engine::BitmapFontLabel* m_pStarTitleBMFont = nullptr;  // child
    int m_nAnimalMode = -1;
};

// One of the four numbered plates round the dial.
class xpXingYuOuterBlock : public engine::Node {
  public:
    static xpXingYuOuterBlock* create(int index);
    // The job group's four plate fonts.
    static const char* const* getFontPathByRoleJob(int job);
    static const char* shineImageOf(int index);
    static engine::Point shinePositionOf(int index);
    static engine::Point labelPositionOf(int index);

    void setBlockLevel(int level);
    void setBlockShineState(bool on);

    virtual int getIndex() const { return m_nIndex; }
    virtual void setIndex(int index) { m_nIndex = index; }
    virtual int getLevelColor() const { return m_nLevelColor; }
    virtual void setLevelColor(int level) { m_nLevelColor = level; }
    virtual engine::Node* getBlockNode() const { return m_pBlockNode; }
    virtual void setBlockNode(engine::Node* node) { m_pBlockNode = node; }
    virtual engine::BitmapFontLabel* getImageBMFont() const { return m_pImageBMFont; }
    virtual void setImageBMFont(engine::BitmapFontLabel* label) { m_pImageBMFont = label; }
    virtual const engine::Point& getImageBMFontPosition() const { return m_tImageBMFontPosition; }
    virtual void setImageBMFontPosition(const engine::Point& point) { m_tImageBMFontPosition = point; }
    virtual engine::Sprite* getShineImage() const { return m_pShineImage; }
    virtual void setShineImage(engine::Sprite* image) { m_pShineImage = image; }
    virtual bool getShine() const { return m_bShine; }
    virtual void setShine(bool shine) { m_bShine = shine; }
    virtual bool getSelected() const { return m_bSelected; }
    virtual void setSelected(bool selected) { m_bSelected = selected; }

  private:
    xpXingYuOuterBlock() = default;
    bool initOuterBlock(int index);

    int m_nIndex = 0;
    int m_nLevelColor = 0;
    engine::Node* m_pBlockNode = nullptr;
    engine::BitmapFontLabel* m_pImageBMFont = nullptr;  // child
    engine::Point m_tImageBMFontPosition;
    engine::Sprite* m_pShineImage = nullptr;  // child
    bool m_bShine = false;
    bool m_bSelected = false;
};

// The five numbered pips of the stars lit on the current main star.
class xpXingYuLnnerBlock : public engine::Node {
  public:
    static constexpr int kPips = 5;
    static constexpr const char* kUnlitFont = "ui/fnt_font/xs1.fnt";
    static constexpr const char* kLitFont = "ui/fnt_font/xs2.fnt";
    static engine::Point pipPosition(int i);

    static xpXingYuLnnerBlock* create();
    ~xpXingYuLnnerBlock() override;
    // Lights the first n pips; the newest pops in.
    void setShineIndex(int n);

    virtual engine::Node* getBlockNode() const { return m_pBlockNode; }
    virtual void setBlockNode(engine::Node* node) { m_pBlockNode = node; }
    virtual int getSelectIndex() const { return m_nSelectIndex; }
    virtual void setSelectIndex(int index) { m_nSelectIndex = index; }
    engine::BitmapFontLabel* litLabel(int i) const;
    engine::BitmapFontLabel* unlitLabel(int i) const;

  private:
    xpXingYuLnnerBlock() = default;
    bool initLnnerBlock();

    engine::Node* m_pBlockNode = nullptr;
    int m_nSelectIndex = 0;
    engine::Array* m_pUnlitLabels = nullptr;  // retained
    engine::Array* m_pLitLabels = nullptr;    // retained
};

// The whole dial.
class xpXingYuLevelUpdateManagement : public engine::Sprite {
  public:
    static constexpr int kPlates = 4;
    static constexpr float kNeedleSeconds = 5.5f;
    static constexpr const char* kBackground = "ui/xingyu/ui_xy01.png";
    static constexpr const char* kDialPlate = "ui/xingyu/ui_xy03.png";
    static constexpr const char* kNeedle = "ui/xingyu/ui_xy02.png";
    static engine::Point needlePosition() { return engine::Point(184, 13); }

    // The dial on the image; null when the image does not load. Autoreleased.
    static xpXingYuLevelUpdateManagement* create(const char* file);

    // A main-star state: the level (0 or more), the lit stars (0..24), the
    // faith already put into the next star, whether it answers a click.
    void setShineLevel(int level, int lit, int exp, unsigned char clicked);
    // Degrees from the previous plate to the current one, clockwise positive.
    float getRotateAngle() const;
    void bellRotateFinish();
    void setOuterBlockShineCount(int level, int plate);
    void setLnnerBlockShineIndex(int n);

    xpXingYuMainBlock* getMainBlock() const { return m_pMainBlock; }
    engine::Node* getBlockFrame() const { return m_pBlockFrame; }
    engine::Sprite* getDialPlate() const { return m_pDialPlate; }
    engine::Sprite* getNeedle() const { return m_pNeedle; }
    xpXingYuOuterBlock* getOuterBlock(int i) const {
        return i >= 0 && i < kPlates ? m_pOuterBlocks[i] : nullptr;
    }
    xpXingYuLnnerBlock* getInnerBlock() const { return m_pInnerBlock; }
    int getPrevPlateIndex() const { return m_nPrevPlateIndex; }
    int getCurPlateIndex() const { return m_nCurPlateIndex; }

  private:
    xpXingYuLevelUpdateManagement() = default;
    bool initManagementNode();

    xpXingYuMainBlock* m_pMainBlock = nullptr;
    engine::Node* m_pBlockFrame = nullptr;
    engine::Sprite* m_pDialPlate = nullptr;
    engine::Sprite* m_pNeedle = nullptr;
    int m_nPrevPlateIndex = 0;
    int m_nCurPlateIndex = 0;
    xpXingYuOuterBlock* m_pOuterBlocks[kPlates] = {nullptr, nullptr, nullptr, nullptr};
    xpXingYuLnnerBlock* m_pInnerBlock = nullptr;
};
