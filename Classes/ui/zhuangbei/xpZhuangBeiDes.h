// The owner card of a page of the forging screen's side panel: the owner's
// portrait in a frame with the name under it. The role's portrait comes from
// the role's job; a mercenary's is its look, an icon fetched by id.
#pragma once

#include <string>

#include "engine/scene/Node.h"

class xpZhuangBeiDes : public engine::Node {
  public:
    static constexpr float kWidth = 361;
    static constexpr float kHeight = 200;

    // A card without content, autoreleased; initComponent builds it.
    static xpZhuangBeiDes* create();
    // Pending icons reach no card that is gone.
    ~xpZhuangBeiDes() override;
    void cleanup() override;
    // 361 x 200, the holder at (180, 157).
    void initComponent();

    // Icon id -1: the role's portrait and name at once. Another id: a
    // mercenary's look, drawn when its icon file is there.
    void setInfo(int iconId, const std::string& name);
    // The mercenary's icon is there (a null path: it could not be had; the
    // frame and the name are drawn without it).
    void downloadRes_itemIcon_CB(const char* fullPath, const char* path, int userData);

    engine::Node* getHolder() const { return m_pHolder; }
    const std::string& getName() const { return m_strName; }

    static constexpr const char* kFrameImage = "ui/beibao/n_beibao02.png";

  private:
    xpZhuangBeiDes() = default;
    // The holder emptied, the frame with the picture (when there is one) and the name.
    void fillHolder(const char* picture, bool colouredBySetting);

    engine::Node* m_pHolder = nullptr;  // a child
    std::string m_strName;
};
