#pragma once
// A walker over an integer (x, z) grid that visits the cells around a start in a square spiral:
// legs along +x, +z, -x, -z, each leg one longer every half turn, so no cell repeats. With delta 1
// from (0, 0) it visits (1, 0), (1, 1), (0, 1), (0, 0), (0, -1), (1, -1), (2, -1), (2, 0) ...
// The width and height it is made with are kept but not used.

class MatrixSpiral {
public:
    MatrixSpiral(int xStart, int zStart, int delta, int width, int height);

    /// One step in the present direction; the new position.
    void NextCoord(int& x, int& z);
    /// The length of the leg that follows the present one.
    int GetDirStepCount() const;

private:
    int x_, z_;
    int delta_;
    int _r = 0;
    int _dir = 0;
    int _iStep = 0;
    int _dirStepCount;
};
