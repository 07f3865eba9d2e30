// Empty base of the older protocol classes.
#pragma once

class Protocol {
  public:
    Protocol();
    virtual ~Protocol();

  private:
    void initializeFields();
};
