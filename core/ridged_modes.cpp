// SPDX-License-Identifier: MIT
// The cutoffs of a cross-section made of rectangles (morvane/ridged_guide.h):
// bilinear elements on grids whose lines pass through every corner, the
// lowest eigenvalues by shift-and-invert Lanczos, extrapolated over grids
// refined by halves.
#include <Spectra/MatOp/SparseSymMatProd.h>
#include <Spectra/SymGEigsShiftSolver.h>
#include <Eigen/SparseCholesky>
#include <Eigen/SparseCore>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <deque>
#include <exception>
#include <limits>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "core/arguments.h"
#include "core/row_sweeps.h"
#include "core/walls_in_double.h"
#include "morvane/ridged_guide.h"

namespace morvane {
namespace {

using si::metres_per_inch;
using si::speed_of_light;
using si::vacuum_permeability;

// The cross-section in units of its width A: the lines through its corners
// and its metal rectangles (the ridges), x across, y up.
struct CrossSection {
    std::vector<double> x_lines, y_lines;
    std::vector<std::array<double, 4>> metal;  // x0, x1, y0, y1
    double gap_bottom = 0, gap_top = 0;        // the gap at the middle (x = 1/2), the voltage's path

    bool is_metal(double x, double y) const {
        for (const auto& m : metal)
            if (x > m[0] && x < m[1] && y > m[2] && y < m[3]) return true;
        return false;
    }
};

CrossSection cross_section(const RidgedGuide& g) {
    detail::require_positive("the width A (inches)", g.width);
    detail::require_positive("the height B (inches)", g.height);
    const double a = g.width, b = double(g.height) / a;
    CrossSection s{{0.0, 1.0}, {0.0, b}, {}, 0.0, b};
    if (g.ridges == Ridges::none) return s;
    detail::require_positive("the ridge width S (inches)", g.ridge_width);
    detail::require_positive("the gap D (inches)", g.gap);
    if (!(g.ridge_width < g.width))
        throw std::invalid_argument("the ridge width S " + detail::number(g.ridge_width) +
                                    " inches must be below the width A " + detail::number(g.width));
    if (!(g.gap < g.height))
        throw std::invalid_argument("the gap D " + detail::number(g.gap) +
                                    " inches must be below the height B " + detail::number(g.height));
    const double s_half = double(g.ridge_width) / a / 2, d = double(g.gap) / a;
    s.x_lines = {0.0, 0.5 - s_half, 0.5 + s_half, 1.0};
    if (g.ridges == Ridges::single) {
        s.y_lines = {0.0, b - d, b};
        s.metal.push_back({0.5 - s_half, 0.5 + s_half, 0.0, b - d});
        s.gap_bottom = b - d;
    } else {
        const double ridge = (b - d) / 2;
        s.y_lines = {0.0, ridge, ridge + d, b};
        s.metal.push_back({0.5 - s_half, 0.5 + s_half, 0.0, ridge});
        s.metal.push_back({0.5 - s_half, 0.5 + s_half, ridge + d, b});
        s.gap_bottom = ridge;
        s.gap_top = ridge + d;
    }
    return s;
}

// Where a side's i-th of n cells ends, as a share of the side: cells
// shrinking as the square toward an end that a ridge's corner stands on,
// where the field is singular (as r^(2/3)), so that the eigenvalues
// converge as h^2 there as elsewhere. The same shares at every refinement:
// a finer grid holds every line of a coarser one.
double graded(std::int32_t i, std::int32_t n, bool toward_start, bool toward_end) {
    const double s = double(i) / n, t = 1 - s;
    if (toward_start && toward_end) return s < 0.5 ? 4 * s * s * s : 1 - 4 * t * t * t;
    if (toward_start) return s * s * s;
    if (toward_end) return 1 - t * t * t;
    return s;
}

// The grid lines of one direction: each side between two lines cut into
// `cells[k] * scale` cells, graded toward the lines within the walls (those
// of a ridge's corners).
std::vector<double> grid_lines(const std::vector<double>& lines, const std::vector<std::int32_t>& cells,
                               std::int32_t scale) {
    std::vector<double> out{lines.front()};
    for (std::size_t k = 0; k + 1 < lines.size(); ++k) {
        const std::int32_t n = cells[k] * scale;
        const bool toward_start = k > 0, toward_end = k + 2 < lines.size();
        for (std::int32_t i = 1; i <= n; ++i)
            out.push_back(i == n ? lines[k + 1]
                                 : lines[k] +
                                       (lines[k + 1] - lines[k]) * graded(i, n, toward_start, toward_end));
    }
    return out;
}

// The cells of each side on the coarsest grid, cells about h across and two
// at least; an even count on a side across the middle (x = 1/2), which then
// is a grid line (the sides' grading is symmetric about their middle).
std::vector<std::int32_t> coarse_cells(const std::vector<double>& lines, double h, bool middle_line = false) {
    std::vector<std::int32_t> cells;
    for (std::size_t k = 0; k + 1 < lines.size(); ++k) {
        std::int32_t n = std::max<std::int32_t>(2, std::int32_t(std::lround((lines[k + 1] - lines[k]) / h)));
        if (middle_line && lines[k] < 0.5 && 0.5 < lines[k + 1]) n += n % 2;
        cells.push_back(n);
    }
    return cells;
}

using SparseMatrix = Eigen::SparseMatrix<double>;

// (K - sigma M)^-1 as Spectra's shift-and-invert mode takes it: with the
// shift below the spectrum K - sigma M is positive definite, and Eigen's
// sparse Cholesky factors it.
class ShiftedInverse {
public:
    using Scalar = double;
    ShiftedInverse(const SparseMatrix& k, const SparseMatrix& m) : k_(k), m_(m) {}
    Eigen::Index rows() const { return k_.rows(); }
    Eigen::Index cols() const { return k_.cols(); }
    void set_shift(double sigma) {
        factors_.compute(k_ - sigma * m_);
        if (factors_.info() != Eigen::Success)
            throw std::runtime_error("the mode solver's shifted matrix is not positive definite");
    }
    void perform_op(const double* in, double* out) const {
        Eigen::Map<Eigen::VectorXd>(out, rows()) =
            factors_.solve(Eigen::Map<const Eigen::VectorXd>(in, rows()));
    }

private:
    const SparseMatrix &k_, &m_;
    Eigen::SimplicialLLT<SparseMatrix> factors_;
};

// The quadratic side's shape functions (nodes at 0, 1/2 and 1) and their slopes, at t.
std::array<double, 3> shapes(double t) {
    return {2 * (t - 0.5) * (t - 1), -4 * t * (t - 1), 2 * t * (t - 0.5)};
}
std::array<double, 3> slopes(double t) { return {4 * t - 3, 4 - 8 * t, 4 * t - 1}; }

// Three-point Gauss on [0, 1]: points and weights (exact to degree five).
constexpr double gauss_at[3] = {0.5 - 0.3872983346207417, 0.5, 0.5 + 0.3872983346207417};
constexpr double gauss_weight[3] = {5.0 / 18, 8.0 / 18, 5.0 / 18};

// One family on one grid: its lowest `count` eigenvalues kc^2 (in units of
// 1/A^2) and, of TE's lowest mode Hz = u (lengths in units of A), the
// measures of its field that its impedance, loss and peak power come from:
//   V^2 / integral |grad u|^2 .... the voltage across the gap at the middle
//                                  over the field's energy, both of the
//                                  transverse E = z x grad u: Z0 at infinite
//                                  frequency is eta times it
//   walls_u2, walls_slope2 ........ the integrals over the walls of u^2 and of
//                                  u's slope along them, over integral u^2
//   centre ........................ kc^2 integral u^2 / |grad u|^2 at the
//                                  middle of the gap, where E is taken for
//                                  the peak power
struct GridModes {
    std::vector<double> eigenvalues;
    std::vector<std::array<std::int32_t, 2>> indices;  // each mode's m and n, as mode_indices gives
    double voltage_ratio = 0, walls_u2 = 0, walls_slope2 = 0, centre = 0;
    FieldPicture picture;
};
// The sign changes of the values along a path, a value within a millionth
// of the largest taken as none (a node on a nodal line).
std::int32_t sign_changes(const std::vector<double>& path) {
    double largest = 0;
    for (const double v : path) largest = std::max(largest, std::abs(v));
    std::int32_t changes = 0, sign = 0;
    for (const double v : path) {
        if (!(std::abs(v) > 1e-6 * largest)) continue;
        const std::int32_t s = v > 0 ? 1 : -1;
        if (sign != 0 && s != sign) ++changes;
        sign = s;
    }
    return changes;
}

GridModes grid_modes(const CrossSection& s, const std::vector<double>& x, const std::vector<double>& y,
                     bool tm, std::int32_t count) {
    const std::int32_t nx = std::int32_t(x.size()) - 1, ny = std::int32_t(y.size()) - 1;
    std::vector<char> fluid(std::size_t(nx) * std::size_t(ny));
    for (std::int32_t j = 0; j < ny; ++j)
        for (std::int32_t i = 0; i < nx; ++i)
            fluid[std::size_t(j) * nx + i] = !s.is_metal((x[i] + x[i + 1]) / 2, (y[j] + y[j + 1]) / 2);
    const auto cell_is_fluid = [&](std::int32_t i, std::int32_t j) {
        return i >= 0 && j >= 0 && i < nx && j < ny && fluid[std::size_t(j) * nx + i];
    };
    // Nine nodes to a cell: its corners, the middles of its sides and its
    // centre, (I, J) = (2i + a, 2j + b). A node's cells: two across a grid
    // line (I even), one within a cell (I odd); out of the grid is metal.
    const std::int32_t nodes_x = 2 * nx + 1, nodes_y = 2 * ny + 1;
    const auto node_cells = [&](std::int32_t node_i, std::int32_t node_j, bool all) {
        const auto cells_of = [](std::int32_t node, std::int32_t(&cells)[2]) {
            cells[0] = node % 2 == 1 ? node / 2 : node / 2 - 1;
            cells[1] = node / 2;
            return node % 2 == 1 ? 1 : 2;
        };
        std::int32_t across[2], up[2];
        const int count_x = cells_of(node_i, across), count_y = cells_of(node_j, up);
        int fluid_cells = 0;
        for (int a = 0; a < count_x; ++a)
            for (int b = 0; b < count_y; ++b) fluid_cells += cell_is_fluid(across[a], up[b]);
        return all ? fluid_cells == count_x * count_y : fluid_cells > 0;
    };
    // The unknowns: a TE field at every node of the fluid, a TM field at
    // every node that no wall touches.
    std::vector<std::int32_t> unknown(std::size_t(nodes_x) * std::size_t(nodes_y), -1);
    std::int32_t n = 0;
    for (std::int32_t node_j = 0; node_j < nodes_y; ++node_j)
        for (std::int32_t node_i = 0; node_i < nodes_x; ++node_i)
            if (node_cells(node_i, node_j, tm)) unknown[std::size_t(node_j) * nodes_x + node_i] = n++;
    const std::int32_t wanted = count + (tm ? 0 : 1);  // TE's constant field aside
    const std::int32_t subspace = std::min(n, std::max(2 * wanted + 1, wanted + 20));
    if (n <= wanted + 1 || subspace <= wanted)
        throw std::invalid_argument("the grid is too coarse for the modes asked");

    // The lower triangles of K and M (the unknowns numbered row by row: a
    // node's later neighbours within its cells, at most 13 with itself).
    SparseMatrix k(n, n), m(n, n);
    k.reserve(Eigen::VectorXi::Constant(n, 13));
    m.reserve(Eigen::VectorXi::Constant(n, 13));
    for (std::int32_t j = 0; j < ny; ++j)
        for (std::int32_t i = 0; i < nx; ++i) {
            if (!cell_is_fluid(i, j)) continue;
            // The stiffness and mass of a side of quadratic elements (nodes
            // at its ends and middle); a cell's are their products.
            const auto side = [](double h, double(&stiff)[3][3], double(&mass)[3][3]) {
                const double ks[3][3] = {{7, -8, 1}, {-8, 16, -8}, {1, -8, 7}};
                const double ms[3][3] = {{4, 2, -1}, {2, 16, 2}, {-1, 2, 4}};
                for (int r = 0; r < 3; ++r)
                    for (int c = 0; c < 3; ++c) {
                        stiff[r][c] = ks[r][c] / (3 * h);
                        mass[r][c] = ms[r][c] * h / 30;
                    }
            };
            double kx[3][3], mx[3][3], ky[3][3], my[3][3];
            side(x[i + 1] - x[i], kx, mx);
            side(y[j + 1] - y[j], ky, my);
            for (int a = 0; a < 3; ++a)
                for (int b = 0; b < 3; ++b) {
                    const std::int32_t row = unknown[std::size_t(2 * j + b) * nodes_x + 2 * i + a];
                    if (row < 0) continue;
                    for (int c = 0; c < 3; ++c)
                        for (int d = 0; d < 3; ++d) {
                            const std::int32_t col = unknown[std::size_t(2 * j + d) * nodes_x + 2 * i + c];
                            if (col < 0 || row < col) continue;
                            k.coeffRef(row, col) += kx[a][c] * my[b][d] + mx[a][c] * ky[b][d];
                            m.coeffRef(row, col) += mx[a][c] * my[b][d];
                        }
                }
        }
    k.makeCompressed();
    m.makeCompressed();

    // Nearest a shift below the spectrum (TE's constant field at 0, the
    // lowest TM eigenvalue above pi^2 / B^2 > 0), where K - sigma M stays regular.
    using Mass = Spectra::SparseSymMatProd<double>;
    ShiftedInverse op(k, m);
    Mass mass_op(m);
    Spectra::SymGEigsShiftSolver<ShiftedInverse, Mass, Spectra::GEigsMode::ShiftInvert> solver(
        op, mass_op, wanted, subspace, -1.0);
    solver.init();
    solver.compute(Spectra::SortRule::LargestMagn, 1000, 1e-10);
    if (solver.info() != Spectra::CompInfo::Successful)
        throw std::runtime_error("the mode solver did not converge on a grid of " + std::to_string(nx) +
                                 " by " + std::to_string(ny) + " cells");
    // By rising eigenvalue (Spectra orders them as it converged them).
    const Eigen::VectorXd found = solver.eigenvalues();
    std::vector<Eigen::Index> order(std::size_t(found.size()));
    for (std::size_t r = 0; r < order.size(); ++r) order[r] = Eigen::Index(r);
    std::sort(order.begin(), order.end(),
              [&](Eigen::Index p, Eigen::Index q) { return found[p] < found[q]; });
    GridModes out;
    const Eigen::MatrixXd& fields = solver.eigenvectors();
    for (std::size_t r = tm ? 0 : 1; r < order.size(); ++r) {  // TE's constant field aside
        out.eigenvalues.push_back(found[order[r]]);
        // The mode named as the rectangular guide's TE(m,n) or TM(m,n) that it
        // grows from: the sign changes of its field along the lowest nodes
        // of each column (the bottom wall, over the ridge) give m, along the
        // leftmost of each row (the side wall) n; a TM field, zero on the
        // walls, is taken a node inside them and changes sign once fewer.
        const auto along = [&](std::int32_t lines, std::int32_t points, bool columns) {
            std::vector<double> path;
            for (std::int32_t line = 0; line < lines; ++line)
                for (std::int32_t point = 0; point < points; ++point) {
                    const std::int32_t node = columns ? unknown[std::size_t(point) * nodes_x + line]
                                                      : unknown[std::size_t(line) * nodes_x + point];
                    if (node < 0) continue;
                    path.push_back(fields(node, order[r]));
                    break;
                }
            return sign_changes(path) + (tm ? 1 : 0);
        };
        out.indices.push_back({along(nodes_x, nodes_y, true), along(nodes_y, nodes_x, false)});
    }
    if (tm) return out;
    const Eigen::VectorXd field = fields.col(order[1]);
    // The voltage across the gap at the middle is the flux of grad Hz
    // through the line x = 1/2 (the walls have none, the line is all fluid
    // in the gap), and so kc^2 times the integral of Hz over the left half:
    // an integral of the field, which converges as fast as the eigenvalues,
    // where the slope on the line would not. By Simpson's weights, exact
    // on the elements; the line x = 1/2 is a grid line.
    const double simpson[3] = {1.0 / 6, 4.0 / 6, 1.0 / 6};
    double left_half = 0;
    for (std::int32_t j = 0; j < ny; ++j)
        for (std::int32_t i = 0; i < nx && x[i + 1] <= 0.5; ++i) {
            if (!cell_is_fluid(i, j)) continue;
            const double area = (x[i + 1] - x[i]) * (y[j + 1] - y[j]);
            for (int a = 0; a < 3; ++a)
                for (int b = 0; b < 3; ++b) {
                    const std::int32_t node = unknown[std::size_t(2 * j + b) * nodes_x + 2 * i + a];
                    left_half += field[node] * area * simpson[a] * simpson[b];
                }
        }
    const double kc2 = out.eigenvalues.front(), voltage = kc2 * left_half;
    const double u2 = field.dot(m.selfadjointView<Eigen::Lower>() * field);  // integral u^2
    out.voltage_ratio = voltage * voltage / (kc2 * u2);
    const auto value = [&](std::int32_t i, std::int32_t j, int a, int b) {
        const std::int32_t node = unknown[std::size_t(2 * j + b) * nodes_x + 2 * i + a];
        return node >= 0 ? field[node] : 0.0;
    };
    // The walls: each side of a fluid cell with no fluid across it, u along
    // it a quadratic of its three nodes.
    for (std::int32_t j = 0; j < ny; ++j)
        for (std::int32_t i = 0; i < nx; ++i) {
            if (!cell_is_fluid(i, j)) continue;
            const double hx = x[i + 1] - x[i], hy = y[j + 1] - y[j];
            const struct {
                bool wall;
                bool along_x;
                int fixed;  // the side's row (b) or column (a) of the cell's nodes
            } sides[4] = {{!cell_is_fluid(i, j - 1), true, 0},
                          {!cell_is_fluid(i, j + 1), true, 2},
                          {!cell_is_fluid(i - 1, j), false, 0},
                          {!cell_is_fluid(i + 1, j), false, 2}};
            for (const auto& side : sides) {
                if (!side.wall) continue;
                const double length = side.along_x ? hx : hy;
                double on_side[3];
                for (int n = 0; n < 3; ++n)
                    on_side[n] = side.along_x ? value(i, j, n, side.fixed) : value(i, j, side.fixed, n);
                for (int g = 0; g < 3; ++g) {
                    const std::array<double, 3> l = shapes(gauss_at[g]), dl = slopes(gauss_at[g]);
                    double u = 0, slope = 0;
                    for (int n = 0; n < 3; ++n) {
                        u += on_side[n] * l[std::size_t(n)];
                        slope += on_side[n] * dl[std::size_t(n)] / length;
                    }
                    out.walls_u2 += u * u * gauss_weight[g] * length;
                    out.walls_slope2 += slope * slope * gauss_weight[g] * length;
                }
            }
        }
    out.walls_u2 /= u2;
    out.walls_slope2 /= u2;
    // grad u at a point, the mean over the fluid cells that hold it (the
    // slopes jump across the elements' sides, and a point may lie on grid
    // lines); false in the metal.
    const auto cells_holding = [](const std::vector<double>& lines, double t) {
        const auto first = std::lower_bound(lines.begin(), lines.end(), t),
                   last = std::upper_bound(lines.begin(), lines.end(), t);
        const std::int32_t cells = std::int32_t(lines.size()) - 1;
        return std::array<std::int32_t, 2>{std::max<std::int32_t>(0, std::int32_t(first - lines.begin()) - 1),
                                           std::min(cells - 1, std::int32_t(last - lines.begin()) - 1)};
    };
    const auto gradient_at = [&](double px, double py, double& gradient_x, double& gradient_y) {
        const std::array<std::int32_t, 2> across = cells_holding(x, px), up = cells_holding(y, py);
        gradient_x = gradient_y = 0;
        std::int32_t cells_at = 0;
        for (std::int32_t j = up[0]; j <= up[1]; ++j)
            for (std::int32_t i = across[0]; i <= across[1]; ++i) {
                if (!cell_is_fluid(i, j)) continue;
                const double hx = x[i + 1] - x[i], hy = y[j + 1] - y[j];
                const double tx = (px - x[i]) / hx, ty = (py - y[j]) / hy;
                const std::array<double, 3> lx = shapes(tx), dlx = slopes(tx), ly = shapes(ty),
                                            dly = slopes(ty);
                for (int a = 0; a < 3; ++a)
                    for (int b = 0; b < 3; ++b) {
                        gradient_x += value(i, j, a, b) * dlx[std::size_t(a)] / hx * ly[std::size_t(b)];
                        gradient_y += value(i, j, a, b) * lx[std::size_t(a)] * dly[std::size_t(b)] / hy;
                    }
                ++cells_at;
            }
        if (cells_at == 0) return false;
        gradient_x /= cells_at;
        gradient_y /= cells_at;
        return true;
    };
    // At the middle of the gap.
    double gradient_x = 0, gradient_y = 0;
    gradient_at(0.5, (s.gap_bottom + s.gap_top) / 2, gradient_x, gradient_y);
    out.centre = kc2 * u2 / (gradient_x * gradient_x + gradient_y * gradient_y);

    // The picture: E = z x grad u = (-du/dy, du/dx) at the middle of each of
    // its cells.
    const double height = y.back(), longer = std::max(1.0, height);
    FieldPicture& picture = out.picture;
    picture.columns = std::max(1, std::int32_t(std::lround(160 / longer)));
    picture.rows = std::max(1, std::int32_t(std::lround(160 * height / longer)));
    picture.height = float(height);
    for (const auto& m : s.metal)
        picture.ridges.push_back({float(m[0]), float(m[1]), float(m[2]), float(m[3])});
    const double at_centre = std::hypot(gradient_x, gradient_y);
    for (std::int32_t r = 0; r < picture.rows; ++r)
        for (std::int32_t c = 0; c < picture.columns; ++c) {
            double du_dx = 0, du_dy = 0;
            float ex = std::numeric_limits<float>::quiet_NaN(), ey = ex;
            if (gradient_at((c + 0.5) / picture.columns, (r + 0.5) * height / picture.rows, du_dx, du_dy)) {
                ex = float(-du_dy / at_centre);
                ey = float(du_dx / at_centre);
            }
            picture.ex.push_back(ex);
            picture.ey.push_back(ey);
        }
    return out;
}

// The most cells a solve refines to: a few hundred thousand unknowns, a
// second or so natively.
constexpr std::int64_t most_cells = 1 << 18;

// A value on grids whose cells halve one after another, extrapolated
// (Richardson: its order from the last three grids, as h^2 where they do not
// tell) with its estimated error: the extrapolation's own step, which bounds
// the finest grid's error and so its own, and from four grids on a third of
// the extrapolations' last change (they converge at least as h^2).
SolvedValue extrapolated(const std::vector<double>& on_grids) {
    const std::vector<double>& v = on_grids;
    const std::size_t g = v.size();
    if (g < 3) return {v.back(), g == 2 ? std::abs(v[1] - v[0]) : std::numeric_limits<double>::infinity(), v};
    const auto from_three = [&](std::size_t last) {
        const double ratio = (v[last - 2] - v[last - 1]) / (v[last - 1] - v[last]);
        const double order = ratio > 1 ? std::clamp(std::log2(ratio), 1.0, 6.0) : 2.0;
        return v[last] + (v[last] - v[last - 1]) / (std::exp2(order) - 1);
    };
    const double value = from_three(g - 1);
    double error = std::abs(value - v.back());
    if (g >= 4) error = std::min(error, std::abs(value - from_three(g - 2)) / 3);
    return {value, error, v};
}

// One family's lowest `count` cutoffs (GHz: `ghz` times the square root of
// an eigenvalue) and, of TE's lowest mode, Z0 at infinite frequency (`eta`
// times the voltage ratio), the grids halved until each is within the
// tolerance; `cells` those of the finest grid solved.
struct FamilySolution {
    std::vector<SolvedCutoff> modes;
    SolvedValue impedance, walls_u2, walls_slope2, centre;
    FieldPicture picture;  // of the finest grid
    std::int64_t cells = 0;
};
FamilySolution solved_family(const CrossSection& s, const std::vector<std::int32_t>& x_cells,
                             const std::vector<std::int32_t>& y_cells, bool tm, std::int32_t count,
                             double tolerance, double ghz, double eta) {
    FamilySolution out;
    out.modes.assign(std::size_t(count), SolvedCutoff{tm, 0, 0, {}});
    std::vector<std::vector<double>> cutoffs(static_cast<std::size_t>(count));  // by mode, then grid
    std::vector<double> impedances, walls_u2, walls_slope2, centre;
    for (std::int32_t scale = 1;; scale *= 2) {
        const std::vector<double> x = grid_lines(s.x_lines, x_cells, scale),
                                  y = grid_lines(s.y_lines, y_cells, scale);
        const std::int64_t cells = std::int64_t(x.size() - 1) * std::int64_t(y.size() - 1);
        if (cells > most_cells && impedances.size() + cutoffs[0].size() >= 3) break;
        out.cells = cells;
        const GridModes grid = grid_modes(s, x, y, tm, count);
        bool within = true;
        for (std::size_t mode = 0; mode < std::size_t(count); ++mode) {
            cutoffs[mode].push_back(ghz * std::sqrt(grid.eigenvalues[mode]));
            const SolvedValue solved = extrapolated(cutoffs[mode]);
            out.modes[mode] = {tm,
                               solved.value,
                               solved.error,
                               solved.on_grids,
                               grid.indices[mode][0],
                               grid.indices[mode][1]};
            within = within && cutoffs[mode].size() >= 3 && solved.error <= tolerance * solved.value;
        }
        if (!tm) {
            impedances.push_back(eta * grid.voltage_ratio);
            out.impedance = extrapolated(impedances);
            walls_u2.push_back(grid.walls_u2);
            walls_slope2.push_back(grid.walls_slope2);
            centre.push_back(grid.centre);
            out.walls_u2 = extrapolated(walls_u2);
            out.walls_slope2 = extrapolated(walls_slope2);
            out.centre = extrapolated(centre);
            out.picture = grid.picture;
            within =
                within && impedances.size() >= 3 && out.impedance.error <= tolerance * out.impedance.value;
        }
        if (within) break;
    }
    return out;
}

}  // namespace

RidgedCutoffs ridged_cutoffs(const RidgedGuide& guide, std::int32_t count, double tolerance,
                             const Fill& fill) {
    if (count < 1 || count > 20)
        throw std::invalid_argument("between 1 and 20 modes of each family are solved");
    if (!(tolerance > 0)) throw std::invalid_argument("the tolerance must be positive");
    detail::require_fill(fill);
    const CrossSection s = cross_section(guide);
    // The coarsest grid: cells about a quarter of the height across, and two
    // at least over every side, so that a narrow gap or a low ridge costs
    // cells across itself alone (the elements' shape functions take cells
    // far longer than high; the grading and the refinements do the rest).
    const double h = s.y_lines.back() / 4;
    const std::vector<std::int32_t> x_cells = coarse_cells(s.x_lines, h, true),
                                    y_cells = coarse_cells(s.y_lines, h);
    std::int64_t coarse = 1;
    for (const auto* cells : {&x_cells, &y_cells}) {
        std::int64_t sum = 0;
        for (const std::int32_t c : *cells) sum += c;
        coarse *= sum;
    }
    // Three grids at least, the last of 16 times the first's cells.
    if (coarse * 16 > most_cells)
        throw std::invalid_argument("the height B " + detail::number(guide.height) +
                                    " inches is too small beside the width A " + detail::number(guide.width) +
                                    " inches for the solver's grids");
    // GHz from an eigenvalue in units of 1/A^2.
    const double ghz = speed_of_light / (2 * M_PI * double(guide.width) * metres_per_inch) /
                       std::sqrt(double(fill.permittivity)) / 1e9;

    const double eta = speed_of_light * vacuum_permeability / std::sqrt(double(fill.permittivity));
    FamilySolution te, tm;
    const auto solve = [&](bool magnetic) {
        (magnetic ? tm : te) = solved_family(s, x_cells, y_cells, magnetic, count, tolerance, ghz, eta);
    };
#ifdef __EMSCRIPTEN__
    solve(false);
    solve(true);
#else
    // The families apart, each on a core of its own where there are two.
    std::exception_ptr failed;
    std::thread tm_family([&] {
        try {
            solve(true);
        } catch (...) {
            failed = std::current_exception();
        }
    });
    try {
        solve(false);
    } catch (...) {
        tm_family.join();
        throw;
    }
    tm_family.join();
    if (failed) std::rethrow_exception(failed);
#endif
    RidgedCutoffs out;
    out.te = std::move(te.modes);
    out.tm = std::move(tm.modes);
    out.impedance_at_infinity = std::move(te.impedance);
    out.walls_field = std::move(te.walls_u2);
    out.walls_slope = std::move(te.walls_slope2);
    out.gap_field = std::move(te.centre);
    out.lowest_field = std::move(te.picture);
    out.lowest_field.mode = ridged_mode_name(out.te.front());
    out.cells = std::max(te.cells, tm.cells);
    return out;
}

namespace {

// The power (W) that the lowest TE mode carries at infinite frequency when
// its field at the middle of the gap is the fill's breakdown field: E^2 A^2
// times the field's measure there over twice the fill's eta (at a frequency,
// the wave impedance's sqrt(1 - x) more).
double peak_power_watts(const RidgedGuide& guide, const RidgedCutoffs& solved, const Fill& fill) {
    const double eta = speed_of_light * vacuum_permeability / std::sqrt(double(fill.permittivity));
    const double a = double(guide.width) * metres_per_inch, breakdown = double(fill.breakdown) * 1e5;  // V/m
    return breakdown * breakdown * a * a * solved.gap_field.value / (2 * eta);
}

}  // namespace

namespace {

// The lowest TE mode at a frequency, in double (its impedance the wave impedance).
using si::ModeInDouble;
ModeInDouble in_double(const RidgedGuide& guide, const RidgedCutoffs& solved, Conductor conductor,
                       float frequency, const Fill& fill) {
    detail::require_frequency(frequency);
    detail::require_conductor(conductor);
    detail::require_fill(fill);
    if (solved.te.empty()) throw std::invalid_argument("the solution holds no TE mode");
    ModeInDouble d;
    const double f = double(frequency) * 1e9, root_er = std::sqrt(double(fill.permittivity));
    d.wavelength = speed_of_light / (f * root_er);  // metres, in the fill
    const double fc = solved.te.front().frequency * 1e9, x = (fc / f) * (fc / f);
    if (!(x < 1.0)) return d;
    d.propagates = true;
    d.beta_ratio = std::sqrt(1.0 - x);
    d.impedance = speed_of_light * vacuum_permeability / root_er / d.beta_ratio;
    const double a = double(guide.width) * metres_per_inch, k = 2 * M_PI / d.wavelength, kc = k * (fc / f);
    const double beta = k * d.beta_ratio, omega_mu = 2 * M_PI * f * vacuum_permeability;
    // The walls: Hz and the transverse H's part along them, -j beta / kc^2
    // times u's slope, each carrying Rs |H|^2 / 2 over the power
    // omega mu beta / (2 kc^2) integral u^2.
    if (conductor.resistivity > 0.0f) {
        const double rs = si::surface_resistance(conductor, f);
        const double walls = solved.walls_field.value / a +
                             beta * beta / (kc * kc * kc * kc) * solved.walls_slope.value / (a * a * a);
        d.walls = rs * kc * kc * walls / (2 * omega_mu * beta);
    }
    d.fill = k * double(fill.loss_tangent) / (2 * d.beta_ratio);
    return d;
}

}  // namespace

RidgedAt ridged_at(const RidgedGuide& guide, const RidgedCutoffs& solved, Conductor conductor,
                   float frequency, const Fill& fill) {
    const ModeInDouble d = in_double(guide, solved, conductor, frequency, fill);
    RidgedAt at;
    at.frequency = frequency;
    at.wavelength = float(d.wavelength / metres_per_inch);
    const float none = std::numeric_limits<float>::quiet_NaN();
    if (!d.propagates) {
        at.guide_wavelength = at.impedance = at.walls_loss = at.fill_loss = at.loss = at.peak_power = none;
        return at;
    }
    at.propagates = true;
    at.guide_wavelength = float(d.wavelength / d.beta_ratio / metres_per_inch);
    at.impedance = float(solved.impedance_at_infinity.value / d.beta_ratio);
    const double db_per_foot = si::db_per_neper * si::metres_per_foot;
    at.walls_loss = float(d.walls * db_per_foot);
    at.fill_loss = float(d.fill * db_per_foot);
    at.loss = float(double(at.walls_loss) + double(at.fill_loss));
    at.peak_power = float(peak_power_watts(guide, solved, fill) * d.beta_ratio / 1e3);
    return at;
}

SectionAt ridged_section_at(const RidgedGuide& guide, const RidgedCutoffs& solved, Conductor conductor,
                            float length, float frequency, const Fill& fill) {
    detail::require_positive("the length of the section (inches)", length);
    const ModeInDouble d = in_double(guide, solved, conductor, frequency, fill);
    SectionAt s = si::section_of(frequency, d, std::sqrt(double(fill.permittivity)), length);
    if (d.propagates) s.zpv = float(solved.impedance_at_infinity.value / d.beta_ratio);
    return s;
}

float ridged_below_cutoff_attenuation(const RidgedCutoffs& solved, float frequency, const Fill& fill) {
    detail::require_frequency(frequency);
    detail::require_fill(fill);
    const double fc = solved.lowest().frequency;
    if (!(frequency < fc))
        throw std::invalid_argument("the frequency " + detail::number(frequency) +
                                    " GHz is not below the cutoff of the guide's lowest mode, " +
                                    detail::number(float(fc)) + " GHz");
    // 2 pi / lambda_c = 2 pi fc sqrt(er) / c, per inch.
    const double kc =
        2.0 * M_PI * fc * 1e9 * std::sqrt(double(fill.permittivity)) / speed_of_light * metres_per_inch;
    const double ratio = double(frequency) / fc;
    return float(kc * std::sqrt(1.0 - ratio * ratio) * si::db_per_neper);
}

RidgedSynthesisRow ridged_gap_synthesis(const RidgedGuide& guide, float level, float frequency,
                                        Conductor conductor, const Fill& fill) {
    detail::GapHint hint;
    return detail::gap_synthesis(guide, level, frequency, conductor, fill, hint);
}

FieldPicture ridged_field_picture(const RidgedGuide& guide, const Fill& fill) {
    return detail::solved_cross_section(guide, fill)->lowest_field;
}

float ridged_peak_power_at_infinity(const RidgedGuide& guide, const RidgedCutoffs& solved, const Fill& fill) {
    detail::require_fill(fill);
    return float(peak_power_watts(guide, solved, fill) / 1e3);
}

std::string ridged_mode_name(const SolvedCutoff& mode) {
    return circular_mode_name(mode.transverse_magnetic, mode.m, mode.n);
}

double RidgedCutoffs::largest_error() const {
    double largest = impedance_at_infinity.error / impedance_at_infinity.value;
    for (const SolvedCutoff* mode : {&lowest(), &next()})
        largest = std::max(largest, mode->error / mode->frequency);
    return largest;
}

namespace detail {

std::shared_ptr<const RidgedCutoffs> solved_cross_section(const RidgedGuide& guide, const Fill& fill,
                                                          std::int32_t modes) {
    // The last few solved, so that a request's checks, text, table and
    // warnings share one solve (each computes its report afresh).
    struct Solved {
        RidgedGuide guide;
        float permittivity;
        std::int32_t modes;
        std::shared_ptr<const RidgedCutoffs> cutoffs;
    };
    static std::mutex guard;
    static std::deque<Solved> kept;
    const auto same = [&](const Solved& k) {
        return k.guide.width == guide.width && k.guide.height == guide.height &&
               k.guide.ridge_width == guide.ridge_width && k.guide.gap == guide.gap &&
               k.guide.ridges == guide.ridges && k.permittivity == fill.permittivity && k.modes == modes;
    };
    {
        const std::lock_guard<std::mutex> lock(guard);
        for (const Solved& k : kept)
            if (same(k)) return k.cutoffs;
    }
    auto cutoffs = std::make_shared<const RidgedCutoffs>(ridged_cutoffs(guide, modes, 1e-5, fill));
    const std::lock_guard<std::mutex> lock(guard);
    kept.push_front({guide, fill.permittivity, modes, cutoffs});
    if (kept.size() > 32) kept.pop_back();
    return cutoffs;
}

std::shared_ptr<const RidgedCutoffs> solved_modes_below(const RidgedGuide& guide, const Fill& fill,
                                                        float top) {
    const auto refused = [&](const char* family) {
        return std::invalid_argument("more than " + std::to_string(most_modes_solved) + " " + family +
                                     " modes propagate at " + number(top) +
                                     " GHz: a ridged guide's mode report lists at most " +
                                     std::to_string(most_modes_solved) + " of each family");
    };
    // Weyl's law counts the TE modes below k, about area k^2 / 4 pi + perimeter
    // k / 4 pi, without solving: far more than can be solved is refused at once.
    const CrossSection s = cross_section(guide);
    double area = s.y_lines.back(), perimeter = 2 * (1 + s.y_lines.back());
    for (const auto& m : s.metal) {
        area -= (m[1] - m[0]) * (m[3] - m[2]);
        perimeter += 2 * (m[3] - m[2]);
    }
    const double k = 2 * M_PI * double(top) * 1e9 * std::sqrt(double(fill.permittivity)) / speed_of_light *
                     (double(guide.width) * metres_per_inch);  // in units of 1/A
    if (area * k * k / (4 * M_PI) + perimeter * k / (4 * M_PI) > 2.0 * most_modes_solved) throw refused("TE");
    for (std::int32_t modes = solved_modes;; modes = std::min(2 * modes, most_modes_solved)) {
        std::shared_ptr<const RidgedCutoffs> solved = solved_cross_section(guide, fill, modes);
        if (!(solved->te.back().frequency < top) && !(solved->tm.back().frequency < top)) return solved;
        if (modes == most_modes_solved) throw refused(solved->te.back().frequency < top ? "TE" : "TM");
    }
}

void ridged_mode_rows(const RidgedCutoffs& solved, const Fill& fill, Range frequencies, Part part,
                      bool with_tm, const EachRow<ModeRow>& each) {
    const std::int32_t l = checked_step_count("frequency sweep", frequencies);
    const double root_er = std::sqrt(double(fill.permittivity));
    sweep_values(frequencies.start, frequencies.step, l, part, [&](float f) {
        const double wavelength = speed_of_light / (double(f) * 1e9 * root_er);  // metres, in the fill
        const float wl = float(wavelength / metres_per_inch);
        // The solved modes by rising cutoff within each family, as the rectangular guide's.
        const auto mode_at = [&](const SolvedCutoff& mode) {
            const double x = mode.frequency / double(f);
            return Mode{mode.m, mode.n, float(mode.frequency),
                        float(wavelength / std::sqrt(1.0 - x * x) / metres_per_inch),
                        mode.transverse_magnetic};
        };
        if (!(solved.lowest().frequency < f)) {
            const float none = std::numeric_limits<float>::quiet_NaN();
            each({f, wl, false, {0, 0, float(solved.lowest().frequency), none, false}});
            return;
        }
        for (const SolvedCutoff& mode : solved.te)
            if (mode.frequency < f) each({f, wl, true, mode_at(mode)});
        if (with_tm)
            for (const SolvedCutoff& mode : solved.tm)
                if (mode.frequency < f) each({f, wl, true, mode_at(mode)});
    });
}

std::int64_t ridged_mode_table_rows(const RidgedCutoffs& solved, Range frequencies, bool with_tm) {
    const std::int32_t l = checked_step_count("frequency sweep", frequencies);
    // The frequencies of the sweep above a cutoff: the sweep rises, so the first above it by halving.
    const auto above = [&](double cutoff) {
        std::int64_t low = 0, high = std::int64_t(l) + 1;
        while (low < high) {
            const std::int64_t middle = (low + high) / 2;
            if (double(sweep_value(frequencies.start, std::int32_t(middle), frequencies.step)) > cutoff)
                high = middle;
            else
                low = middle + 1;
        }
        return std::int64_t(l) + 1 - low;
    };
    std::int64_t rows = std::int64_t(l) + 1 - above(solved.lowest().frequency);  // none propagates: a row
    for (const auto* family : {&solved.te, &solved.tm})
        if (family == &solved.te || with_tm)
            for (const SolvedCutoff& mode : *family) rows += above(mode.frequency);
    return rows;
}

void ridged_section_rows(const RidgedGuide& guide, const RidgedCutoffs& solved, Conductor conductor,
                         const Fill& fill, float length, Range frequencies, Part part,
                         const EachRow<SectionAt>& each) {
    require_positive("the length of the section (inches)", length);
    const std::int32_t l = checked_step_count("frequency sweep", frequencies);
    sweep_values(frequencies.start, frequencies.step, l, part,
                 [&](float f) { each(ridged_section_at(guide, solved, conductor, length, f, fill)); });
}

void ridged_below_cutoff_rows(const RidgedCutoffs& solved, const Fill& fill, Range frequencies,
                              float attenuation, Part part, const EachRow<BelowCutoffRow>& each) {
    require_vent_attenuation(attenuation);
    const std::int32_t l = checked_step_count("frequency sweep", frequencies);
    sweep_values(frequencies.start, frequencies.step, l, part, [&](float f) {
        each(vent_row(f, ridged_below_cutoff_attenuation(solved, f, fill), attenuation));
    });
}

RidgedSynthesisRow gap_synthesis(const RidgedGuide& guide, float level, float frequency, Conductor conductor,
                                 const Fill& fill, GapHint& hint) {
    require_positive("the impedance level (ohms)", level);
    require_frequency(frequency);
    require_conductor(conductor);
    require_fill(fill);
    if (guide.ridges == Ridges::none) throw std::invalid_argument("a gap is synthesized for a ridged guide");
    const auto impedance_at = [&](double gap) {
        RidgedGuide g = guide;
        g.gap = float(gap);
        return std::log(solved_cross_section(g, fill)->impedance_at_infinity.value);
    };
    // Z0 at infinite frequency rises with the gap, about as its power `slope`
    // (1 for a narrow gap, as between parallel plates): each step a secant's
    // in the logarithms, within the gaps the solver takes.
    const double b = double(guide.height), lowest = b / 10, highest = b - b / 10, target = std::log(level);
    const auto refused = [&] {
        return std::invalid_argument("the level " + number(level) + " ohms lies outside the Z0 at infinite " +
                                     "frequency of the gaps from B/10 to 9 B/10, " +
                                     number(float(std::exp(impedance_at(lowest)))) + " to " +
                                     number(float(std::exp(impedance_at(highest)))) + " ohms");
    };
    double gap = hint.gap > lowest && hint.gap < highest ? hint.gap : b / 2, slope = hint.slope;
    double z = impedance_at(gap);
    for (int step = 0; std::abs(z - target) > 1e-6; ++step) {
        if (step == 30)
            throw std::runtime_error("the gap synthesis for " + number(level) + " ohms did not converge");
        const double next = std::clamp(gap * std::exp((target - z) / slope), lowest, highest);
        if (next == gap) throw refused();      // at an end of the gaps searched, the level beyond it
        if (float(next) == float(gap)) break;  // the float nearest the gap
        const double next_z = impedance_at(next);
        const double secant = (next_z - z) / (std::log(next) - std::log(gap));
        if (std::isfinite(secant) && secant > 0) slope = secant;
        gap = next, z = next_z;
    }
    hint = {gap, slope};
    RidgedSynthesisRow row;
    row.level = level;
    row.gap = float(gap);
    RidgedGuide g = guide;
    g.gap = row.gap;
    const std::shared_ptr<const RidgedCutoffs> solved = solved_cross_section(g, fill);
    row.cutoff = float(solved->lowest().frequency);
    row.next_cutoff = float(solved->next().frequency);
    row.solved_error = float(solved->largest_error());
    row.at = ridged_at(g, *solved, conductor, frequency, fill);
    row.single_mode = frequency > row.cutoff && frequency < row.next_cutoff;
    return row;
}

void ridged_synthesis_rows(const RidgedGuide& guide, Range levels, float frequency, Conductor conductor,
                           const Fill& fill, Part part, const EachRow<RidgedSynthesisRow>& each) {
    const std::int32_t l = checked_step_count("impedance sweep", levels);
    GapHint hint;
    sweep_values(levels.start, levels.step, l, part,
                 [&](float level) { each(gap_synthesis(guide, level, frequency, conductor, fill, hint)); });
}

void ridged_rows(const RidgedGuide& guide, const RidgedCutoffs& solved, Conductor conductor, const Fill& fill,
                 Range frequencies, Part part, const EachRow<RidgedAt>& each) {
    const std::int32_t l = checked_step_count("frequency sweep", frequencies);
    sweep_values(frequencies.start, frequencies.step, l, part,
                 [&](float f) { each(ridged_at(guide, solved, conductor, f, fill)); });
}

}  // namespace detail

}  // namespace morvane
