// A downloadable item picture by icon id: scaled, optionally cut to a
// rectangle of the picture and optionally grey. Empty (0 x 0) until the
// picture is there; every later download replaces it.
#pragma once

#include "engine/scene/Node.h"

namespace engine {
class Sprite;
}

namespace KTOVRA {

class DownloadImage : public engine::Node {
  public:
    // Anchor at the centre; the rectangle is copied. A negative scale means
    // the rectangle is given in displayed (scaled) units.
    static DownloadImage* create(int id, float scale, const engine::Rect* rect, bool grey);
    ~DownloadImage() override;

    void onDownloaded(const char* fullPath, const char* path, int userData);

    // Only stores the scale for the next picture; the node's own scale stays.
    void setScale(float scale) override { m_fScale = scale; }
    // Cancels the pending download callbacks.
    void onExit() override;
    virtual int getId() const { return m_nId; }
    virtual void setId(int id) { m_nId = id; }
    virtual const engine::Rect* getRect() const { return m_pRect; }
    // Takes ownership of the rectangle.
    virtual void setRect(engine::Rect* rect);
    virtual bool getIsGray() const { return m_bIsGray; }
    virtual void setIsGray(bool grey) { m_bIsGray = grey; }
    virtual engine::Sprite* getSpt() const { return m_pSpt; }
    virtual void setSpt(engine::Sprite* sprite) { m_pSpt = sprite; }
    virtual float getScale() const { return m_fScale; }

  private:
    DownloadImage() = default;

    int m_nId = -1;
    engine::Rect* m_pRect = nullptr;  // owned
    bool m_bIsGray = false;
    engine::Sprite* m_pSpt = nullptr;  // a child
    float m_fScale = 1.0f;
};

}  // namespace KTOVRA
