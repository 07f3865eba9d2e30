// The hook the texture cache calls after it reloaded its own textures when
// the GL context was recreated.
#pragma once

class IQorTextureReload {
  public:
    virtual ~IQorTextureReload() = default;
    virtual void sysTextureReload() = 0;
};
