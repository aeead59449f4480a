/*
 * Steps a grid position along four repeating directions, working out the next leg's length as each
 * leg ends.
 */
#include "core/utility/MatrixSpiral.h"

namespace {

constexpr int kDx[] = {1, 0, -1, 0};  // +x, +z, -x, -z
constexpr int kDz[] = {0, 1, 0, -1};
constexpr int kDirections = 4;

}  // namespace

MatrixSpiral::MatrixSpiral(int xStart, int zStart, int delta, int width, int height)
    : x_(xStart), z_(zStart), delta_(delta), _dirStepCount(delta) {}

int MatrixSpiral::GetDirStepCount() const {
    return _dir / 2 + 2 * _r + delta_;
}

void MatrixSpiral::NextCoord(int& x, int& z) {
    x_ += kDx[_dir];
    z_ += kDz[_dir];
    if (++_iStep >= _dirStepCount) {
        _iStep = 0;
        // Read before _dir and _r advance: with delta 1, ending the -x leg (_dir 2, _r 0) gives 1
        // + 0 + 1 = 2 steps for -z.
        _dirStepCount = GetDirStepCount();
        if (++_dir == kDirections) {
            _dir = 0;
            ++_r;
        }
    }
    x = x_;
    z = z_;
}
