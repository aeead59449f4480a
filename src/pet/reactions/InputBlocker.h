#pragma once
// A count of the scripted moments that would hold the player's input: camera moves, cinematic
// bars, captions and camera follows add a block while they run and remove it when they end.
// Nothing asks it yet whether input is blocked; it is published state for such a gate. The
// installed strategy counts (SimpleBlocker); AdvancedBlocker keeps the owners themselves.

#include <memory>
#include <string>
#include <vector>

namespace tartlet {

class BlockerBase {
public:
    virtual ~BlockerBase() = default;
    virtual std::string ToString() const = 0;
    virtual bool IsBlocked() const = 0;
    virtual void AddBlock(const void* owner) = 0;
    virtual void RemoveBlock(const void* owner) = 0;
};

/// Counts blocks; an unbalanced remove stays at 0 with a warning.
class SimpleBlocker : public BlockerBase {
public:
    std::string ToString() const override { return std::to_string(blocks_); }
    bool IsBlocked() const override { return blocks_ != 0; }
    void AddBlock(const void* owner) override { ++blocks_; }
    void RemoveBlock(const void* owner) override;

private:
    int blocks_ = 0;
};

/// Keeps each owner once; names them by type in ToString.
class AdvancedBlocker : public BlockerBase {
public:
    std::string ToString() const override;
    bool IsBlocked() const override { return !owners_.empty(); }
    void AddBlock(const void* owner) override;
    void RemoveBlock(const void* owner) override;
    /// The text ToString gives for an owner (its type's name, when the owner says).
    void Name(const void* owner, std::string name);

private:
    std::vector<const void*> owners_;
    std::vector<std::pair<const void*, std::string>> names_;
};

class InputBlocker {
public:
    static BlockerBase& Blocker();
    /// Installs another strategy (tests; a fresh app starts with a SimpleBlocker).
    static void Install(std::unique_ptr<BlockerBase> blocker);
    static void AddBlock(const void* owner) { Blocker().AddBlock(owner); }
    static void RemoveBlock(const void* owner) { Blocker().RemoveBlock(owner); }
    static bool IsBlocked() { return Blocker().IsBlocked(); }
    static std::string ToString() { return Blocker().ToString(); }
};

}  // namespace tartlet
