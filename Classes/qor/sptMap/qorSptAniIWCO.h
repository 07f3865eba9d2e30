// One loaded animation description file (".ani"): its part files, frames and
// named animations. Part files are not opened here; the folder of the parts is
// the description's path without its extension.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Object.h"
#include "qor/sptMap/qorSptAniIWCORecords.h"

class qorSptAniWCO;

class qorSptAniIWCO : public engine::Object {
  public:
    // Loaded from path; the caller holds the one reference. Null when the load fails.
    static qorSptAniIWCO* create(const std::string& strPath);
    qorSptAniIWCO();
    ~qorSptAniIWCO() override;

    // False for a missing, empty, short or inconsistent file; nothing is kept then.
    bool load(const std::string& strPath);
    // Only the part list at the head of a description file; false for a
    // missing or short one.
    static bool readPartNames(const std::string& strPath, std::vector<std::string>& vNames);

    const std::string& getFullPath() const { return m_strFullPath; }
    // Every animation name in file order, repeated names included (engine strings).
    engine::Array* getAnitionNames() { return &m_aAnimationNames; }
    const std::vector<qorSptAniWCO*>& getParts() const { return m_vParts; }
    // Null outside the part list.
    qorSptAniWCO* getPart(int32_t nIndex) const;
    int getFrameCount() const { return int(m_vFrames.size()); }
    // Null outside the frame list.
    const qorSptAniIWCO_frame* getFrame(int32_t nIndex) const;
    // The animation of that name (the later of repeated names); null when absent.
    qorSptAniIWCO_aniDes* getAniDes(const std::string& strName) const;

  private:
    void clear();

    std::string m_strFullPath;
    std::vector<qorSptAniWCO*> m_vParts;  // retained
    std::vector<std::unique_ptr<qorSptAniIWCO_frame>> m_vFrames;
    engine::Array m_aAnimationNames;
    engine::Dictionary m_dAnimations;  // name to qorSptAniIWCO_aniDes
};
