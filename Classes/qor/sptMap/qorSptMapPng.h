// One map image slot: a 64 x 64 texture that holds one tile image while the
// image is in use, with the image's use count and texture coordinates.
#pragma once

#include <string>

#include "engine/base/Object.h"
#include "engine/scene/Geometry.h"

class qorTexture2D;

class qorSptMapPng : public engine::Object {
  public:
    // A new free slot with a blank texture, autoreleased.
    static qorSptMapPng* create();
    qorSptMapPng();
    ~qorSptMapPng() override;

    virtual qorTexture2D* getTexture() const { return m_pTexture; }
    virtual void setTexture(qorTexture2D* texture);

    void initWithPngFile(const std::string& path, const engine::Size& size);
    // The first use resets the coordinates and queues the decoding.
    void addUseRef();
    // The new count; never below 0.
    int subUseRef();
    int getUseRef() const { return m_dwUseRef; }
    void loadTexture();
    // The decoder's callback: uploads a decoded image that fits the slot.
    void decodeFinish(engine::Object* object, int kind);
    // A new blank GL texture and a new decode request.
    void reloadTexture();

    const engine::Rect& getRect() const { return m_tRect; }
    float getS0() const { return m_fS0; }
    float getT0() const { return m_fT0; }
    float getDs() const { return m_fDs; }
    float getDt() const { return m_fDt; }
    const std::string& getFilePath() const { return m_strFilePath; }
    const engine::Size& getSlotSize() const { return m_tSlotSize; }

    static const int kSlotSize = 64;

  private:
    qorTexture2D* m_pTexture;
    engine::Rect m_tRect;
    float m_fS0;
    float m_fT0;
    float m_fDs;
    float m_fDt;
    std::string m_strFilePath;
    engine::Size m_tSlotSize;
    int m_dwUseRef;
};
