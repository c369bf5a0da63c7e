#pragma once
// The older object pool: pooledAmount hidden copies of a template made at the start, kept under the pool.

#include <string>

#include "platform/core/component.h"

namespace gb {

class Object;

class pool : public Component {
public:
    std::string PooledTemplate;  // a template name
    int pooledAmount = 0;

    // The first pooled copy, still hidden and under the pool (the caller moves and shows it), or a new copy.
    Object& getObject();
    void removeObject(Object& object);

protected:
    void start() override;
};

}  // namespace gb
