// One part file (".anid") of an animation set: its images and the chunks cut
// out of them. Loaded while some built animation uses it (a use count) and
// unloaded, giving its textures back, when the last use goes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Object.h"
#include "qor/base/qorNetResRegister.h"

namespace engine {
class Texture;
}

// A rectangle of a part's image and its texture coordinates.
struct qorSptAniWCO_chunk {
    float m_fX = 0;
    float m_fY = 0;
    float m_fW = 0;
    float m_fH = 0;
    float m_fU = 0;
    float m_fV = 0;
    float m_fUW = 0;
    float m_fVH = 0;
    int32_t m_nTextureIndex = 0;
};

class qorSptAniWCO : public engine::Object {
  public:
    // An empty, unloaded part, autoreleased.
    static qorSptAniWCO* create();
    ~qorSptAniWCO() override;

    // The folder gets a trailing "/"; the part is unloaded.
    void initWithPath(const std::string& strFolder, const std::string& strName, bool bFlag);
    // Loads the part when it is not loaded and counts one use; whether it is loaded.
    bool loadWCO();
    // One use fewer; unloads when none is left.
    void unLoadWCO();
    // Gives back every texture and empties the texture and chunk lists.
    void releaseWCO();

    // The text after the last "/" (the whole path without one).
    static std::string getIWcoName(const std::string& strPath);
    // A name that stays inside its folder: not empty, no '/', '\\' or "..".
    static bool isPlainFileName(const std::string& strName);
    // Reads and checks a part file: the image names of its texture table
    // and, when asked, its chunks (without texture coordinates). False, with
    // nothing read, for a file that is missing, short or inconsistent; without
    // bCheckChunks only the texture table is read and checked.
    static bool readPartFile(const std::string& strPath, std::vector<std::string>& vImages,
                             std::vector<qorSptAniWCO_chunk>* pChunks, bool bCheckChunks = true);

    // Registers the images of a part file (store path) with the resource
    // manager, the last with the callback; only for files that begin "wco".
    void downloadPngRes(const char* pFile, const char* pPath, engine::Object* pTarget,
                        SEL_ResCallFunc pCallback, int nUserData);

    const std::string& getFolder() const { return m_strFolder; }
    const std::string& getName() const { return m_strName; }
    bool isLoaded() const { return m_bLoaded; }
    unsigned int getUseCount() const { return m_uUseCount; }
    int getChunkCount() const { return int(m_vChunks.size()); }
    const std::vector<qorSptAniWCO_chunk>& getChunks() const { return m_vChunks; }
    // One per texture entry; null where the image did not load.
    const std::vector<engine::Texture*>& getTextures() const { return m_vTextures; }
    // The chunk when it can be drawn (its index in the table, its image
    // loaded), else null.
    const qorSptAniWCO_chunk* getDrawableChunk(int32_t nIndex) const;
    engine::Texture* getChunkTexture(const qorSptAniWCO_chunk& tChunk) const;

  private:
    qorSptAniWCO();
    bool readFile();

    std::string m_strFolder;
    std::string m_strName;
    bool m_bFlag;
    bool m_bLoaded;
    unsigned int m_uUseCount;
    std::vector<engine::Texture*> m_vTextures;  // retained, or null
    std::vector<qorSptAniWCO_chunk> m_vChunks;
};
