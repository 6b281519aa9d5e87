#pragma once
// The base of every battle role. For now only what the result report reads.
namespace varnholt {

class ARole {
public:
    virtual ~ARole() = default;

    // True once the role has fallen; a revive sets it back to false.
    bool isDead = false;
};

}  // namespace varnholt
