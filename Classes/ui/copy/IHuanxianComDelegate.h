// Where the illusion copy windows read the mode's records.
#pragma once

class huanXiang_selectCopyDetail;
class huanxiang_comData;

class IHuanxianComDelegate {
  public:
    virtual ~IHuanxianComDelegate() = default;
    virtual huanxiang_comData* getComData() = 0;
    virtual huanXiang_selectCopyDetail* getSelectCopyDetail() = 0;
};
