# SPDX-License-Identifier: MIT
"""import morvane: the report's numbers from Python, numbers and arrays alike."""
import os
import pydoc
import re
import subprocess
import sys
import threading

import numpy as np
import pytest

import morvane

WR90 = dict(width=0.9, height=0.4)
HERE = os.path.dirname(os.path.abspath(__file__))


def test_wr90_example_gives_the_reports_values():
    # The report's 10 GHz row, Infinity row and percent power for copper, 1 micro-inch, S 0.5.
    at = morvane.at_frequency(**WR90, frequency=10)
    loss = morvane.conductor_loss(**WR90, frequency=10, resistivity="copper", roughness=1)
    printed = [f"{at['wl_in']:.4f}", f"{at['wg_in']:.4f}", f"{at['zpi_ohm']:.2f}", f"{at['zvi_ohm']:.2f}",
               f"{at['zpv_ohm']:.2f}", f"{loss:.4f}", f"{at['power_kW']:.2f}"]
    assert printed == ["1.1803", "1.5633", "273.59", "348.35", "443.53", "0.0332", "244.66"]
    c = morvane.cutoff(**WR90)
    infinity = [c["zpi_inf_ohm"], c["zvi_inf_ohm"], c["zpv_inf_ohm"], morvane.peak_power_at_infinity(**WR90)]
    assert [f"{v:.2f}" for v in infinity] == ["206.57", "263.01", "334.87", "324.05"]
    assert f"{morvane.central_power_percent(**WR90, s=0.5):.2f}" == "86.90"
    # A sweep row is the scalar result.
    row = morvane.impedance_sweep(**WR90, start=10, stop=10, step=0.1, resistivity=1.7, roughness=1)
    assert row["zpi_ohm"][0] == np.float32(at["zpi_ohm"]) and row["loss_dB_per_ft"][0] == np.float32(loss)


@pytest.mark.parametrize("width, height, lowest, next_mode, next_cutoff", [
    (0.9, 0.4, "TE10", "TE20", lambda a, b: 1 / a),                  # A > 2B: c/A
    (0.9, 0.6, "TE10", "TE01", lambda a, b: 1 / (2 * b)),            # A/2 < B < A: c/2B
    (0.4, 0.9, "TE01", "TE02", lambda a, b: 1 / b),                  # B > A: TE01 lowest
])
def test_single_mode_band_names_its_modes_and_their_cutoffs(width, height, lowest, next_mode, next_cutoff):
    c_inch_ghz = 299792458 / 0.0254 / 1e9  # c in inches per nanosecond
    band = morvane.single_mode_band(width=width, height=height)
    assert (band["lowest_mode"], band["next_mode"]) == (lowest, next_mode)
    assert band["lowest_fc_GHz"] == pytest.approx(c_inch_ghz / (2 * max(width, height)), rel=5e-7)
    assert band["next_fc_GHz"] == pytest.approx(c_inch_ghz * next_cutoff(width, height), rel=5e-7)


@pytest.mark.filterwarnings("ignore")
@pytest.mark.parametrize("width, height", [(0.9, 0.4), (0.9, 0.45), (0.9, 0.6), (0.4, 0.9), (0.5, 0.6)])
def test_single_mode_band_cutoffs_are_scikit_rfs(width, height):
    # The peer: scikit-rf's rectangular waveguide, in metres, for each mode the band names.
    import skrf
    from skrf.media import RectangularWaveguide
    band = morvane.single_mode_band(width=width, height=height)
    for mode, cutoff in [(band["lowest_mode"], band["lowest_fc_GHz"]), (band["next_mode"], band["next_fc_GHz"])]:
        m, n = int(mode[2]), int(mode[3])
        guide = RectangularWaveguide(skrf.Frequency(10, 10, 1, "GHz"), a=width * 0.0254, b=height * 0.0254, m=m, n=n,
                                     ep_r=1)
        assert cutoff == pytest.approx(guide.f_cutoff / 1e9, rel=5e-7), mode


def test_synthesis_marks_guides_beyond_the_single_mode_band():
    # B for 300, 400, 500 ohms Z(P,I) at 10 GHz in a 0.9" guide: 0.4386, 0.5848, 0.7310;
    # TE01 cuts off at c/2B, below 10 GHz once B > 0.5902".
    table = morvane.synthesis_sweep(given=0.9, dimension="height", impedance="zpi", start=300, stop=500, step=100,
                                    frequency=10)
    assert table["single_mode"].dtype == np.bool_
    assert table["single_mode"].tolist() == [True, True, False]


@pytest.mark.parametrize("width_mm, height_mm, f_ghz", [(72.136, 34.036, 2.6), (2.54, 1.27, 75), (22.86, 10.16, 10)])
def test_sweeps_in_millimetres_give_metric_keys_and_values(width_mm, height_mm, f_ghz):
    # Free-space and guide wavelengths from c = 299 792 458 m/s: 115.3048 mm for WR-284 at
    # 2.6 GHz, 3.99723 mm for WR-10 at 75 GHz; the loss per metre is the loss per foot over 0.3048.
    table = morvane.impedance_sweep(width_mm, height_mm, f_ghz, f_ghz, 1, resistivity="copper", units="mm")
    assert list(table)[:4] == ["f_GHz", "propagates", "wl_mm", "wg_mm"] and "loss_dB_per_m" in table
    wl = 299792458 / (f_ghz * 1e9) * 1000
    assert table["wl_mm"][0] == pytest.approx(wl, rel=6e-7)
    assert table["wg_mm"][0] == pytest.approx(wl / np.sqrt(1 - (wl / (2 * width_mm)) ** 2), rel=1e-6)
    inches = morvane.impedance_sweep(width_mm / 25.4, height_mm / 25.4, f_ghz, f_ghz, 1, resistivity="copper")
    assert table["loss_dB_per_m"][0] * 0.3048 == pytest.approx(inches["loss_dB_per_ft"][0], rel=1.2e-7)
    assert table["zpi_ohm"][0] == inches["zpi_ohm"][0]
    modes = morvane.mode_sweep(width_mm, height_mm, f_ghz, f_ghz, 1, units="mm")
    assert modes["wl_mm"][0] == table["wl_mm"][0] and "wg_mm" in modes
    synthesis = morvane.synthesis_sweep(22.86, "height", "zpi", 400, 400, 1, 10, units="mm")
    assert synthesis["b_mm"][0] == pytest.approx(0.5848 * 25.4, rel=1e-4)  # B = 0.5848" for 400 ohms
    with pytest.raises(ValueError, match='units must be "in" or "mm", not "cm"'):
        morvane.sensitivity_sweep(22.86, 10.16, 8.2, 12.4, 0.1, units="cm")
    with pytest.raises(ValueError, match=r"the height B \(mm\) must be positive and finite, not -10.16"):
        morvane.impedance_sweep(22.86, -10.16, 8.2, 12.4, 0.1, units="mm")


def test_a_section_of_guide():
    # 1 m of WR-90 at 10 GHz: group delay L / (c sqrt(1 - (fc/f)^2)) = 4.418 ns.
    s = morvane.section(0.9, 0.4, 1 / 0.0254, 10, resistivity="copper", roughness=0)
    assert s["delay_ns"] == pytest.approx(4.418, abs=5e-4)
    assert s["vg_c"] * s["vp_c"] == pytest.approx(1, rel=1e-6)
    assert s["s21_dB"] == -s["loss_dB"] and -180 <= s["s21_deg"] <= 180
    # The wave impedance eta0 / sqrt(1 - (fc/f)^2): 376.73 / 0.75501 = 498.98 ohms.
    assert s["z_te_ohm"] == pytest.approx(376.730313 / np.sqrt(1 - (299792458 / (2 * 0.02286) / 1e10) ** 2), rel=2e-6)
    assert not morvane.section(0.9, 0.4, 10, 6)["propagates"]
    # In millimetres: the same section, its phase constant per metre.
    mm = morvane.section(22.86, 10.16, 1000, 10, resistivity="copper", roughness=0, units="mm")
    assert mm["beta_rad_per_m"] == pytest.approx(s["beta_rad_per_in"] / 0.0254, rel=1e-6)
    table = morvane.section_sweep(0.9, 0.4, 12, 8.2, 12.4, 0.1, permittivity=1.5, loss_tangent=1e-3)
    assert list(table)[:3] == ["f_GHz", "propagates", "beta_rad_per_in"] and len(table["loss_dB"]) == 43
    assert (table["fill_loss_dB"] > 0).all()


@pytest.mark.filterwarnings("ignore")
@pytest.mark.parametrize("width, height, length_m, ghz", [(0.9, 0.4, 1.0, 10), (0.9, 0.4, 0.3, 8.2), (2.84, 1.34, 2.0, 3.3)])
def test_a_section_is_scikit_rfs_line(width, height, length_m, ghz):
    # The peer: scikit-rf's rectangular waveguide of smooth copper walls, its propagation constant and
    # the S21 of its matched line of the same length. Our dB per neper (8.686) and mu0 are rounded
    # figures (1.3e-5 and 2.2e-5 in the loss).
    import skrf
    from skrf.media import RectangularWaveguide
    guide = RectangularWaveguide(skrf.Frequency(ghz, ghz, 1, "GHz"), a=width * 0.0254, b=height * 0.0254,
                                 rho=1.7e-8, ep_r=1)
    s = morvane.section(width, height, length_m / 0.0254, ghz, resistivity=1.7, roughness=0)
    gamma = guide.gamma[0]
    assert s["beta_rad_per_in"] / 0.0254 == pytest.approx(gamma.imag, rel=1e-6)
    assert s["loss_dB"] == pytest.approx(gamma.real * length_m * 20 / np.log(10), rel=1e-4)
    s21 = guide.line(length_m, "m").s[0, 1, 0]
    assert s["s21_dB"] == pytest.approx(20 * np.log10(abs(s21)), rel=1e-4)
    assert s["s21_deg"] == pytest.approx(np.angle(s21, deg=True), abs=0.05)


@pytest.mark.filterwarnings("ignore")
@pytest.mark.parametrize("er, ghz", [(2.1, 10), (2.1, 6), (4.0, 12)])
def test_a_filled_section_is_scikit_rfs_line(er, ghz):
    # The filled guide's wall loss and phase constant against scikit-rf's guide of the same fill.
    import skrf
    from skrf.media import RectangularWaveguide
    guide = RectangularWaveguide(skrf.Frequency(ghz, ghz, 1, "GHz"), a=0.9 * 0.0254, b=0.4 * 0.0254, rho=1.7e-8,
                                 ep_r=er)
    s = morvane.section(0.9, 0.4, 1 / 0.0254, ghz, resistivity=1.7, roughness=0, permittivity=er)
    gamma = guide.gamma[0]
    assert s["beta_rad_per_in"] / 0.0254 == pytest.approx(gamma.imag, rel=1e-6)
    assert s["walls_loss_dB"] == pytest.approx(gamma.real * 20 / np.log(10), rel=1e-4)
    assert s["fill_loss_dB"] == 0


@pytest.mark.filterwarnings("ignore")
@pytest.mark.parametrize("plating, temperature, rho, grown", [
    ("silver:20", 20, 1.6e-8, 1.0),    # 31 skin depths of silver: silver's walls
    ("silver:0", 20, 4.0e-8, 1.0),     # no layer: aluminium's
    (None, 100, 4.0e-8 * (1 + 2.82 * 0.0039 / 4.0 * 80), 1 + 24e-6 * 80),  # 6061 at 100 C, grown
])
def test_walls_as_built_are_scikit_rfs_walls(plating, temperature, rho, grown):
    # scikit-rf's guide has bare walls of one resistivity (no plated layer in the installed version):
    # the limits of a plating, and the walls at a temperature, are its guide of that resistivity and size
    # (the section's length grown as well: a metre at 20 C).
    import skrf
    from skrf.media import RectangularWaveguide
    guide = RectangularWaveguide(skrf.Frequency(10, 10, 1, "GHz"), a=0.9 * 0.0254 * grown, b=0.4 * 0.0254 * grown,
                                 rho=rho, ep_r=1)
    keywords = {"plating": plating} if plating else {}
    table = morvane.reports.section(width=0.9, height=0.4, conductor="aluminum", roughness=0, length=1 / 0.0254,
                                    from_=10, to=10, step=1, temperature=temperature, **keywords)
    gamma = guide.gamma[0]
    assert table["beta_rad_per_in"][0] / 0.0254 == pytest.approx(gamma.imag, rel=1e-6)
    assert table["walls_loss_dB"][0] == pytest.approx(gamma.real * grown * 20 / np.log(10), rel=1e-4)


def touchstone_of(*options):
    command = os.environ.get("MORVANE_REPORT")
    if not command:
        pytest.skip("MORVANE_REPORT names no morvane-report")
    return subprocess.run([command, "section", "--touchstone", *options], capture_output=True, text=True,
                          check=True).stdout


@pytest.mark.filterwarnings("ignore")
@pytest.mark.parametrize("er", [1, 2.1])
def test_a_sections_touchstone_file_is_scikit_rfs_line(tmp_path, er):
    # The file read back by scikit-rf's Network against its own rectangular waveguide line of the same
    # length, smooth copper walls, filled alike; both ports matched (S11 = S22 = 0). (scikit-rf's guide
    # has no loss tangent: the fill's loss is checked against its closed form.)
    import skrf
    from skrf.media import RectangularWaveguide
    path = tmp_path / "wr90.s2p"
    path.write_text(touchstone_of("--size", "WR-90", "--length", "1000", "--units", "mm", "--from", "8.2",
                                  "--to", "12.4", "--step", "0.2", "--conductor", "1.7", "--roughness", "0",
                                  "--permittivity", str(er)))
    ours = skrf.Network(str(path))
    guide = RectangularWaveguide(ours.frequency, a=0.02286, b=0.01016, rho=1.7e-8, ep_r=er)
    theirs = guide.line(1, "m")
    assert ours.f.size == 22 and np.all(ours.s[:, 0, 0] == 0) and np.all(ours.s[:, 1, 1] == 0)
    np.testing.assert_allclose(ours.s_db[:, 1, 0], theirs.s_db[:, 1, 0], rtol=2e-4)
    np.testing.assert_allclose(ours.s_deg_unwrap[:, 1, 0], theirs.s_deg_unwrap[:, 1, 0], atol=0.01)
    np.testing.assert_array_equal(ours.s[:, 0, 1], ours.s[:, 1, 0])


@pytest.mark.filterwarnings("ignore")
@pytest.mark.parametrize("impedance, column", [("pi", "zpi"), ("vi", "zvi"), ("pv", "zpv")])
def test_a_renormalized_touchstone_file_is_scikit_rfs_renormalization(tmp_path, impedance, column):
    # Renormalized to 50 ohms through a line impedance: scikit-rf's line of the same propagation and
    # that characteristic impedance between 50-ohm ports.
    import skrf
    from skrf.media import DefinedGammaZ0, RectangularWaveguide
    path = tmp_path / "wr90.s2p"
    text = touchstone_of("--size", "WR-90", "--length", "30", "--units", "mm", "--from", "8.2", "--to",
                         "12.4", "--step", "0.6", "--conductor", "1.7", "--roughness", "0", "--reference", "50",
                         "--impedance", impedance)
    path.write_text(text)
    assert f"through the line impedance Z({column[1].upper()},{column[2].upper()})" in text
    ours = skrf.Network(str(path))
    z = np.array([float(line.split()[-1]) for line in text.splitlines() if line[:1].isdigit()])
    gamma = RectangularWaveguide(ours.frequency, a=0.02286, b=0.01016, rho=1.7e-8, ep_r=1).gamma
    line = DefinedGammaZ0(ours.frequency, gamma=gamma, z0=50).line(0.03, "m", z0=z, embed=True)
    assert not np.allclose(ours.s[:, 0, 0], 0)
    np.testing.assert_allclose(ours.s, line.s, atol=2e-4)


@pytest.mark.filterwarnings("ignore")
def test_a_filled_guides_impedance_sweep():
    # WR-90 filled with er 2.1, tan d 2e-4: the walls' loss as scikit-rf's guide of the same fill gives
    # it (smooth copper), the fill's k^2 tan d / (2 beta), the peak power sqrt(er) times the air guide's.
    import skrf
    from skrf.media import RectangularWaveguide
    table = morvane.impedance_sweep(0.9, 0.4, 5, 9, 1, resistivity=1.7, roughness=0, permittivity=2.1,
                                    loss_tangent=2e-4)
    air = morvane.impedance_sweep(0.9, 0.4, 7, 9, 1, resistivity=1.7, roughness=0)
    assert list(table)[-2:] == ["walls_loss_dB_per_ft", "fill_loss_dB_per_ft"] and "fill_loss_dB_per_ft" not in air
    guide = RectangularWaveguide(skrf.Frequency(5, 9, 5, "GHz"), a=0.02286, b=0.01016, rho=1.7e-8, ep_r=2.1)
    walls = guide.gamma.real * 20 / np.log(10) * 0.3048
    np.testing.assert_allclose(table["walls_loss_dB_per_ft"], walls, rtol=1e-4)
    f = np.array([5e9, 6e9, 7e9, 8e9, 9e9])
    k = 2 * np.pi * f * np.sqrt(2.1) / 299792458
    fill = k * k * 2e-4 / (2 * guide.gamma.imag) * 20 / np.log(10) * 0.3048
    np.testing.assert_allclose(table["fill_loss_dB_per_ft"], fill, rtol=1e-6)
    fc = 299792458 / (2 * 0.02286)
    np.testing.assert_allclose(table["power_kW"][2:] / air["power_kW"], np.sqrt(2.1) * np.sqrt(
        (1 - (fc / np.sqrt(2.1) / f[2:]) ** 2) / (1 - (fc / f[2:]) ** 2)), rtol=2e-6)
    doubled = morvane.impedance_sweep(0.9, 0.4, 5, 9, 1, permittivity=2.1, breakdown=29)
    np.testing.assert_allclose(doubled["power_kW"] / table["power_kW"], 4, rtol=1e-6)


def test_a_filled_guide_synthesized():
    # Z(P,I) = (pi^2 B eta0 / (8 A sqrt(er))) / sqrt(1 - (fc/f)^2), fc = c / (2 A sqrt(er)): solved for B.
    c, eta0, a, er, f = 299792458, 4e-7 * np.pi * 299792458, 0.02286, 2.1, 8e9
    root = np.sqrt(1 - (c / (2 * a * np.sqrt(er)) / f) ** 2)
    guide = morvane.synthesize_height(0.9, "Z(P,I)", 250, 8, permittivity=er)
    assert guide["b_in"] == pytest.approx(250 * 8 * a * np.sqrt(er) * root / (np.pi ** 2 * eta0) / 0.0254, rel=2e-6)
    table = morvane.synthesis_frequency_sweep(guide, 6, 8, 1, permittivity=er, loss_tangent=2e-4)
    assert table["zpi_ohm"][2] == 250 and table["fill_loss_dB_per_ft"][2] > 0
    levels = morvane.synthesis_sweep(0.9, "height", "zpi", 250, 250, 1, 8, permittivity=er)
    assert levels["b_in"][0] == np.float32(guide["b_in"])


def test_roughness_models_name_their_loss():
    # 20 micro-inches of copper in WR-90 at 10 GHz: Hammerstad and Jensen 1.1756, Groiss 1.3091 times the fit.
    fit = morvane.conductor_loss(0.9, 0.4, 10, resistivity="copper", roughness=20)
    for model, ratio in (("hammerstad", 1.1756), ("groiss", 1.3091)):
        loss = morvane.conductor_loss(0.9, 0.4, 10, resistivity="copper", roughness=20, roughness_model=model)
        assert loss / fit == pytest.approx(ratio, abs=5e-5)
        table = morvane.impedance_sweep(0.9, 0.4, 10, 10, 1, resistivity="copper", roughness=20, roughness_model=model)
        assert table["loss_dB_per_ft"][0] == np.float32(loss)
    with pytest.raises(ValueError, match="did you mean groiss"):
        morvane.section(0.9, 0.4, 12, 10, roughness_model="grois")


@pytest.mark.filterwarnings("ignore")
@pytest.mark.parametrize("micro_inches", [5, 20, 80])
def test_groiss_roughness_is_scikit_rfs(micro_inches):
    # scikit-rf's rectangular waveguide takes a roughness by Groiss's factor (its resistivity times the
    # factor squared): the walls' loss of copper WR-90, 8.2 to 12.4 GHz.
    import skrf
    from skrf.media import RectangularWaveguide
    guide = RectangularWaveguide(skrf.Frequency(8.2, 12.4, 8, "GHz"), a=0.02286, b=0.01016, rho=1.7e-8,
                                 roughness=micro_inches * 1e-6 * 0.0254)
    ours = morvane.impedance_sweep(0.9, 0.4, 8.2, 12.4, 0.6, resistivity=1.7, roughness=micro_inches,
                                   roughness_model="groiss")
    np.testing.assert_allclose(ours["loss_dB_per_ft"], guide.gamma.real * 20 / np.log(10) * 0.3048, rtol=1e-4)


@pytest.mark.parametrize("name, eia", [("WM-2540", "WR-10"), ("wm864", "WR-3"), ("WR-6.5", "WR-6"), ("WR 3.4", "WR-3"),
                                       ("WM-1092", "WR-4"), ("WR-5.1", "WR-5")])
def test_other_names_of_the_smallest_sizes(name, eia):
    assert morvane.standard_size(name)["eia"] == eia


@pytest.mark.parametrize("options, keywords", [
    (["--from", "8.2", "--to", "12.4"], {}),
    (["--from", "10.5", "--to", "12", "--vswr", "2", "--units", "mm", "--max-loss", "0.23"],
     {"vswr": 2, "units": "mm", "max_loss": 0.23}),
    (["--from", "2.6", "--to", "3.95", "--margins", "1.25:0.95", "--permittivity", "1.1"],
     {"margins": (1.25, 0.95), "permittivity": 1.1}),
])
def test_pick_is_the_commands_pick(options, keywords):
    command = os.environ.get("MORVANE_REPORT")
    if not command:
        pytest.skip("MORVANE_REPORT names no morvane-report")
    done = subprocess.run([command, "pick", *options, "--csv"], capture_output=True, text=True, check=True)
    lines = done.stdout.splitlines()
    ours = morvane.pick(float(options[1]), float(options[3]), **keywords)
    assert ours["size"] == [line.split(",")[0] for line in lines[1:]]
    for k, key in enumerate(lines[0].split(",")[1:], start=1):
        assert ours[key].tolist() == [np.float32(line.split(",")[k]) for line in lines[1:]], key
    # What the text states beside its rows, the command gives on standard error with its CSV.
    assert [f"morvane-report: warning: {note}" for note in ours["notes"]] == done.stderr.splitlines()


@pytest.mark.filterwarnings("ignore")
def test_picks_worst_loss_is_scikit_rfs_at_the_bands_ends():
    # Smooth copper walls lose most at a band's start, and the peak power is least there.
    import skrf
    from skrf.media import RectangularWaveguide
    picked = morvane.pick(10.5, 12, resistivity=1.7, roughness=0)
    assert picked["size"] == ["WR-90", "WR-75"]
    for k, (a, b) in enumerate([(0.02286, 0.01016), (0.01905, 0.009525)]):
        guide = RectangularWaveguide(skrf.Frequency(10.5, 10.5, 1, "GHz"), a=a, b=b, rho=1.7e-8)
        expected = guide.gamma.real[0] * 20 / np.log(10) * 0.3048
        assert picked["worst_loss_dB_per_ft"][k] == pytest.approx(expected, rel=2e-5)


def test_peak_power_derating():
    assert [round(morvane.peak_power_derating(v), 4) for v in (1.5, 2, 3)] == [0.6944, 0.5625, 0.4444]
    assert morvane.peak_power_derating(1, altitude=3000) == pytest.approx((1 - 2.25577e-5 * 3000) ** (2 * 5.2559), rel=2e-7)
    with pytest.raises(ValueError, match="11,000 m"):
        morvane.peak_power_derating(1.5, altitude=12000)
    assert morvane.peak_power_derating(2, pressure=50) == pytest.approx(0.5625 * (50 / 101.325) ** 2, rel=2e-7)
    # A sweep's derated column: the matched power times the factor.
    table = morvane.impedance_sweep(0.9, 0.4, 8.2, 12.4, 1, vswr=2, altitude=3000)
    np.testing.assert_allclose(table["power_derated_kW"] / table["power_kW"],
                               0.5625 * (1 - 2.25577e-5 * 3000) ** (2 * 5.2559), rtol=3e-7)
    assert "power_derated_kW" not in morvane.impedance_sweep(0.9, 0.4, 8.2, 12.4, 1)
    with pytest.raises(ValueError, match="together"):
        morvane.impedance_sweep(0.9, 0.4, 8.2, 12.4, 1, altitude=100, pressure=90)


def test_below_cutoff_attenuation_and_vent_depth():
    # WR-90 at 1 GHz: (2 pi / 2A) sqrt(1 - (f/fc)^2) = 1179.7 dB/m; 60 dB in 50.86 mm.
    table = morvane.below_cutoff_sweep(22.86, 10.16, 1, 3, 1, attenuation=60, units="mm")
    assert list(table) == ["f_GHz", "alpha_dB_per_m", "depth_mm"]
    assert table["alpha_dB_per_m"][0] == pytest.approx(1179.7, abs=0.05)
    assert table["depth_mm"][0] == pytest.approx(50.86, abs=0.005)
    assert list(morvane.below_cutoff_sweep(0.9, 0.4, 1, 3, 1)) == ["f_GHz", "alpha_dB_per_in"]
    # Filled with er 2.1 the cutoff is 6.557 / sqrt(2.1) = 4.5249 GHz: at 3 GHz 893.6 dB/m.
    filled = morvane.below_cutoff_sweep(0.9, 0.4, 3, 3, 1, permittivity=2.1)
    assert filled["alpha_dB_per_in"][0] / 0.0254 == pytest.approx(893.6, abs=0.1)
    with pytest.raises(ValueError, match="not below the cutoff of the guide's lowest mode, 4.52"):
        morvane.below_cutoff_sweep(0.9, 0.4, 4, 5, 1, permittivity=2.1)
    with pytest.raises(ValueError, match="not below the cutoff of the guide's lowest mode, 6.557"):
        morvane.below_cutoff_sweep(0.9, 0.4, 6, 7, 1)
    with pytest.raises(ValueError, match="attenuation \\(dB\\) must be positive"):
        morvane.below_cutoff_sweep(0.9, 0.4, 1, 2, 1, attenuation=0)


def test_sweeps_are_tables_of_equal_columns():
    cases = [
        (morvane.impedance_sweep, dict(**WR90, start=6, stop=12.4, step=0.1), 65, "f_GHz"),
        (morvane.synthesis_frequency_sweep,
         dict(synthesis=morvane.synthesize_height(0.9, "Z(P,I)", 400, 10), start=8.2, stop=12.4, step=0.1), 43, "f_GHz"),
        (morvane.sensitivity_sweep, dict(**WR90, start=7, stop=12.4, step=0.05), 109, "f_GHz"),
        (morvane.mode_sweep, dict(width=0.9, height=0.5, start=6, stop=12.4, step=0.1), None, "f_GHz"),
        (morvane.synthesis_sweep,
         dict(given=0.9, dimension="height", impedance="zpi", start=300, stop=500, step=5, frequency=10), 41,
         "level_ohm"),
    ]
    for sweep, arguments, rows, first in cases:
        table = sweep(**arguments)
        assert next(iter(table)) == first
        lengths = {len(column) for column in table.values()}
        assert len(lengths) == 1, sweep.__name__
        if rows is not None:
            assert lengths == {rows}, sweep.__name__
    # Rows in cutoff say so, with NaN where a quantity does not exist.
    table = morvane.impedance_sweep(**WR90, start=6, stop=7, step=0.5)
    assert table["propagates"].tolist() == [False, False, True]
    assert np.isnan(table["zpi_ohm"][:2]).all() and not np.isnan(table["wl_in"]).any()
    # The design row of a synthesis shows the level asked for.
    design = morvane.synthesize_height(0.9, "Z(P,I)", 400, 10)
    table = morvane.synthesis_frequency_sweep(design, 8.2, 12.4, 0.1)
    assert table["zpi_ohm"][table["f_GHz"] == np.float32(10)].tolist() == [400]


def test_arrays_equal_numbers_element_by_element():
    # Long enough to be shared among threads.
    f = np.linspace(5, 40, 300_001)
    at = morvane.at_frequency(**WR90, frequency=f)
    loss = morvane.conductor_loss(**WR90, frequency=f, resistivity="gold-plated", roughness="milling")
    sens = morvane.sensitivities(**WR90, frequency=f.reshape(1, -1))
    assert at["zpv_ohm"].dtype == np.float32 and at["propagates"].dtype == bool
    assert sens["s_zo_a"].shape == (1, 300_001)
    for k in list(range(0, 300_001, 5000)) + [150_000, 150_001, 299_999, 300_000]:
        one = morvane.at_frequency(**WR90, frequency=float(f[k]))
        for name, values in at.items():
            assert np.array_equal(values[k], np.asarray(one[name], values.dtype), equal_nan=True), name
        assert np.array_equal(loss[k], np.float32(morvane.conductor_loss(
            **WR90, frequency=float(f[k]), resistivity="gold-plated", roughness="milling")), equal_nan=True)
        one = morvane.sensitivities(**WR90, frequency=float(f[k]))
        assert np.array_equal(sens["s_phase_a"][0, k], np.float32(one["s_phase_a"]), equal_nan=True)
    levels = np.arange(300, 501, 5, dtype=np.float32)
    widths = morvane.synthesize_width(0.4, "Z(P,V)", levels, 10)
    assert [morvane.synthesize_width(0.4, "Z(P,V)", float(z), 10)["a_in"] for z in levels] == widths["a_in"].tolist()


@pytest.mark.parametrize("call, reason", [
    (lambda: morvane.cutoff(0, 0.4), "the width A (inches) must be positive and finite, not 0"),
    (lambda: morvane.at_frequency(0.9, 0.4, np.array([10, -1.0])), "the frequency (GHz) must be positive and finite, not -1"),
    (lambda: morvane.at_frequency(0.9, 0.4, float("nan")), "the frequency (GHz) must be positive and finite, not nan"),
    # Shared among threads: the first bad frequency in order is the one named.
    (lambda: morvane.conductor_loss(0.9, 0.4, np.r_[np.full(150_000, 10.0), -2.0, np.full(150_000, 10.0), -3.0]),
     "the frequency (GHz) must be positive and finite, not -2"),
    (lambda: morvane.conductor_loss(0.9, 0.4, 10, resistivity="tin"), "no conductor is called \"tin\""),
    (lambda: morvane.synthesize_height(0.9, "Z(P,V)", 400, 6), "no height gives 400 ohms at 6 GHz"),
    (lambda: morvane.synthesize_height(0.9, "Z(X,Y)", 400, 10), "no impedance type is called \"Z(X,Y)\""),
    (lambda: morvane.impedance_sweep(0.9, 0.4, 8.2, 12.4, 0), "the step of the frequency sweep must be positive"),
    (lambda: morvane.impedance_sweep(width=0.9, height=0.4, start=12.4, stop=8.2, step=0.1),
     "the stop of the frequency sweep (8.2) is below its start (12.4)"),
    (lambda: morvane.sensitivity_sweep(0.9, 0.4, 8.2, 12.4, float("nan")),
     "the step of the frequency sweep must be positive and finite, not nan"),
    (lambda: morvane.standard_size("WR-91"), "no standard size is called \"WR-91\" (did you mean WR-90, WR-51 or WR-19"),
    (lambda: morvane.synthesis_sweep(0.9, "length", "zpi", 300, 500, 5, 10), "dimension must be \"height\" or \"width\""),
    (lambda: morvane.pick(8, 4), "the band's stop F2 must lie above its start F1, 8 GHz, not 4 GHz"),
    (lambda: morvane.pick(8, 12, margins=(0.9, 0.95)), "the low margin must be at least 1"),
])
def test_bad_arguments_raise_value_error_with_the_reason(call, reason):
    with pytest.raises(ValueError, match=reason.replace("(", r"\(").replace(")", r"\)")):
        call()


def test_threads_at_once_give_what_one_thread_gives():
    heights = [0.4, 0.5, 0.3, 0.45]
    alone = [morvane.impedance_sweep(0.9, h, 6, 13, 0.0005)["zpv_ohm"] for h in heights]
    together = [None] * 4

    def run(k):
        together[k] = morvane.impedance_sweep(0.9, heights[k], 6, 13, 0.0005)["zpv_ohm"]

    threads = [threading.Thread(target=run, args=(k,)) for k in range(4)]
    for t in threads:
        t.start()
    for t in threads:
        t.join()
    for a, b in zip(alone, together):
        assert np.array_equal(a, b, equal_nan=True)


def test_version_is_the_projects():
    # The build's test passes the project's version; run by hand, it is read
    # where the project states it.
    expected = os.environ.get("MORVANE_EXPECTED_VERSION")
    if expected is None:
        top = os.path.join(os.path.dirname(__file__), "..", "..", "CMakeLists.txt")
        with open(top, encoding="utf-8") as cmake:
            expected = re.search(r"project\(morvane VERSION ([0-9.]+)", cmake.read()).group(1)
    assert re.fullmatch(r"[0-9]+\.[0-9]+\.[0-9]+", morvane.__version__)
    assert morvane.__version__ == expected


def test_help_reads_as_a_manual():
    text = pydoc.render_doc(morvane, renderer=pydoc.plaintext)
    for needle in ["micro-ohm-cm", "dB per foot", "ValueError", "synthesize_height(width", "impedance_sweep(width"]:
        assert needle in text


def test_example_prints_the_height_and_the_loss():
    example = os.path.join(HERE, "..", "..", "examples", "height_for_impedance.py")
    out = subprocess.run([sys.executable, example], capture_output=True, text=True, check=True).stdout
    lines = out.splitlines()
    # Z(P,V) = 2 eta (b / a) / sqrt(1 - (c / (2 a f))^2) = 400 ohms solved for b: 0.3607 inches.
    assert lines[0] == "height B = 0.3607 inches, TE10 cutoff 6.557 GHz"
    assert len(lines) == 2 + 43 and lines[2].split()[0] == "8.20" and lines[-1].split()[0] == "12.40"


@pytest.mark.parametrize("call", [
    lambda: morvane.at_frequency(0.9, 0.4, "10"),
    lambda: morvane.conductor_loss(0.9, 0.4, ["10", "11"]),
    lambda: morvane.sensitivities(0.9, 0.4, b"10"),
    lambda: morvane.cutoff("0.9", 0.4),
])
def test_text_where_a_number_is_expected_raises_type_error(call):
    with pytest.raises(TypeError):
        call()


def test_standard_sizes_by_any_of_their_names():
    for name in ["WR-90", "wr90", "R100", "WG16", "wr 90"]:
        size = morvane.standard_size(name)
        assert (size["eia"], size["width"], size["height"]) == ("WR-90", np.float32(0.9), np.float32(0.4))
    sizes = morvane.standard_sizes()
    assert (sizes[0]["eia"], sizes[-1]["eia"], len(sizes)) == ("WR-2300", "WR-3", 34)


def test_without_numpy_the_import_names_it():
    # numpy made unimportable in a fresh interpreter, as where it is not installed.
    code = "import sys; sys.modules['numpy'] = None; import morvane"
    run = subprocess.run([sys.executable, "-c", code], capture_output=True, text=True,
                         env={**os.environ, "PYTHONPATH": os.path.dirname(morvane.__file__)})
    assert run.returncode != 0
    assert "ImportError: morvane needs numpy" in run.stderr


# A kind's function takes the kind's inputs as keywords (a hyphen as an
# underscore; from_ for from) and gives the CSV's columns, value for value.
@pytest.mark.parametrize("kind, options", [
    ("impedance", ["--size", "WR-90", "--from", "8.2", "--to", "12.4", "--step", "0.7", "--central", "0.5",
                   "--conductor", "copper", "--vswr", "2"]),
    ("modes", ["--width", "0.9", "--height", "0.4", "--from", "8", "--to", "20", "--step", "4", "--tm"]),
    ("synthesis", ["--method", "width", "--given", "0.4", "--at", "10", "--levels", "300:400:25",
                   "--units", "mm"]),
    ("below-cutoff", ["--size", "WR-90", "--from", "1", "--to", "5", "--step", "1", "--attenuation", "60"]),
    ("section", ["--size", "WR-90", "--length", "3", "--from", "8.2", "--to", "12.4", "--step", "1.4"]),
    ("pick", ["--from", "10.5", "--to", "12", "--roughness-model", "hammerstad"]),
    # Plated walls: a brass WR-10 with a quarter micrometre of gold, and a plated section.
    ("impedance", ["--size", "WR-10", "--conductor", "brass", "--plating", "gold:0.25", "--central", "0.05",
                   "--from", "75", "--to", "110", "--step", "17.5"]),
    ("section", ["--size", "WR-90", "--conductor", "aluminum", "--plating", "silver:1", "--length", "3",
                 "--from", "8.2", "--to", "12.4", "--step", "2.1", "--temperature", "70"]),
    # An average power from the walls' heating: an impedance report, a synthesis, and a pick's limit.
    ("impedance", ["--size", "WR-90", "--conductor", "copper", "--from", "8.2", "--to", "12.4", "--step", "1.4",
                   "--central", "0.45", "--rise", "30", "--wall", "0.05", "--emissivity", "0.1"]),
    ("synthesis", ["--method", "height", "--given", "22.86", "--at", "10", "--levels", "300:500:100", "--rise",
                   "40", "--wall", "1.27", "--ambient", "35", "--units", "mm"]),
    ("pick", ["--from", "10", "--to", "12", "--rise", "30", "--wall", "0.05", "--min-average-power", "0.4"]),
    # A section as machined: the same seed, the same figures; normal spreads in millimetres.
    ("spread", ["--size", "WR-90", "--length", "12", "--from", "8.2", "--to", "12.4", "--step", "1.4",
                "--tolerance-width", "0.001", "--tolerance-height", "0.001", "--tolerance-length", "0.005",
                "--seed", "12345", "--samples", "3000"]),
    ("spread", ["--size", "WR-28", "--units", "mm", "--length", "100", "--from", "27", "--to", "40", "--step",
                "6.5", "--tolerance-width", "0.01", "--distribution", "normal", "--phase-limit", "5",
                "--permittivity", "2.1", "--tolerance-permittivity", "0.02", "--temperature", "50"]),
    # Walls at a temperature: a warm copper run, and a cold round guide.
    ("impedance", ["--size", "WR-90", "--conductor", "copper", "--temperature", "70", "--central", "0.5",
                   "--from", "8.2", "--to", "12.4", "--step", "2.1"]),
    ("impedance", ["--diameter", "0.8", "--conductor", "copper", "--temperature", "-40", "--from", "9",
                   "--to", "11", "--step", "1"]),
    # A round guide: TE11 with a derated column and a fill, and a round vent.
    ("impedance", ["--diameter", "20", "--units", "mm", "--conductor", "copper", "--from", "9", "--to", "10.5",
                   "--step", "0.5", "--vswr", "2", "--permittivity", "1.05", "--loss-tangent", "0.0003"]),
    ("below-cutoff", ["--diameter", "0.25", "--from", "1", "--to", "5", "--step", "1", "--attenuation", "60"]),
    ("modes", ["--diameter", "0.7874", "--from", "9", "--to", "25", "--step", "4", "--tm"]),
    ("synthesis", ["--shape", "circular", "--cutoffs", "6:7.5:0.5", "--at", "10", "--vswr", "2"]),
    ("section", ["--diameter", "2", "--mode", "TE01", "--conductor", "copper", "--length", "120", "--from", "9",
                 "--to", "12", "--step", "0.5"]),
    # A ridged guide from the mode solver, filled and derated.
    ("impedance", ["--width", "0.9", "--height", "0.4", "--ridge", "single", "--ridge-width", "0.3", "--gap",
                   "0.2", "--from", "6", "--to", "10.5", "--step", "1.5", "--permittivity", "1.1", "--loss-tangent",
                   "0.0002", "--vswr", "1.5"]),
    ("section", ["--width", "0.56", "--height", "0.26", "--ridge", "double", "--ridge-width", "0.15", "--gap",
                 "0.067", "--conductor", "copper", "--length", "12", "--from", "7.5", "--to", "18", "--step", "3.5"]),
    ("below-cutoff", ["--width", "0.56", "--height", "0.26", "--ridge", "double", "--ridge-width", "0.15", "--gap",
                      "0.067", "--from", "1", "--to", "5", "--step", "2", "--attenuation", "60"]),
    ("synthesis", ["--width", "0.56", "--height", "0.26", "--ridge", "double", "--ridge-width", "0.15", "--levels",
                   "80:140:30", "--at", "12", "--permittivity", "1.05", "--vswr", "2"]),
    ("modes", ["--width", "0.56", "--height", "0.26", "--ridge", "double", "--ridge-width", "0.15", "--gap", "0.067",
               "--from", "10", "--to", "25", "--step", "7.5", "--tm"]),
])
def test_a_kinds_function_is_the_commands_csv(kind, options):
    command = os.environ.get("MORVANE_REPORT")
    if not command:
        pytest.skip("MORVANE_REPORT names no morvane-report")
    done = subprocess.run([command, kind, *options, "--csv"], capture_output=True, text=True, check=True)
    lines = [line.split(",") for line in done.stdout.splitlines()]
    keywords = {}
    for k, option in enumerate(options):
        if option.startswith("--"):
            value = options[k + 1] if k + 1 < len(options) and not options[k + 1].startswith("--") else True
            name = option[2:].replace("-", "_")
            keywords[name + "_" if name == "from" else name] = value
    table = getattr(morvane.reports, kind.replace("-", "_"))(**keywords)
    assert list(table) == lines[0]
    for k, key in enumerate(lines[0]):
        column = table[key]
        expected = [row[k] for row in lines[1:]]
        if isinstance(column, list):  # names
            assert column == expected, key
        elif column.dtype == bool:
            assert ["yes" if v else "no" for v in column] == expected, key
        else:
            values = np.array([np.float32(v) if v else np.nan for v in expected], dtype=np.float32)
            if key == "f_GHz" and "--step" in options:
                # The CSV prints the sweep's decimals (9.6, not 9.599999): the
                # computed frequency lies within a float's rounding of each.
                assert np.allclose(column, values, rtol=5e-7, atol=0, equal_nan=True), key
            else:
                assert np.array_equal(column.astype(np.float32), values, equal_nan=True), key


def test_a_kinds_function_has_its_inputs_defaults_and_refusals():
    import inspect
    section = inspect.signature(morvane.reports.section).parameters
    assert (section["conductor"].default, section["roughness"].default, section["permittivity"].default,
            section["length"].default) == ("aluminum", "smooth", 1.0, None)
    assert list(inspect.signature(morvane.reports.pick).parameters)[:3] == ["units", "stored_name", "from_"]
    with pytest.raises(TypeError, match="central"):
        morvane.reports.section(size="WR-90", central=0.5)  # not a section's input
    with pytest.raises(ValueError, match=r"^length: the section report needs length$"):
        morvane.reports.section(size="WR-90", from_=8.2, to=12.4, step=1)
    with pytest.raises(ValueError, match=r"^from_: the start frequency \(GHz\) must be positive"):
        morvane.reports.sensitivity(size="WR-90", from_=-1, to=12.4, step=1)


# At the limits: what a report cannot carry, steps a float cannot separate,
# lists too long to hold, arguments of the wrong type; each refused naming
# its argument, before any result.
@pytest.mark.parametrize("call, error, message", [
    (lambda: morvane.section_sweep(0.9, 0.4, 3.4e38, 8.2, 12.4, 0.1), ValueError,
     r"^length: Length L 3.4e\+38 inches is too large for the report"),
    (lambda: morvane.impedance_sweep(0.9, 0.4, 8.2, 12.4, 0.1, pressure=1e20), ValueError,
     r"^pressure: Pressure \(absolute\) 1e\+20 kPa is too large"),
    (lambda: morvane.synthesis_sweep(0.9, "height", "zpi", 300, 400, 50, 10, breakdown=1e30), ValueError,
     r"^breakdown: Breakdown field 1e\+30 kV/cm is too large"),
    (lambda: morvane.synthesis_frequency_sweep(morvane.synthesize_height(0.9, "zpi", 400, 10), 8.2, 12.4, 1,
                                               pressure=1e20), ValueError, r"^pressure: Pressure"),
    (lambda: morvane.below_cutoff_sweep(2.84, 1.34, 0.5, 2, 0.5, attenuation=3.4e38), ValueError,
     r"^attenuation: Vent attenuation 3.4e\+38 dB is too large"),
    (lambda: morvane.impedance_sweep(0.9, 0.4, 8.2, 12.4, 4.2e-8), ValueError,
     r"^the step of the frequency sweep \(4.2e-08\) is finer than single precision separates at 12.4"),
    (lambda: morvane.mode_sweep(0.9, 0.4, 8.2, 12.4, 0.1, permittivity=1e8), ValueError,
     r"^the sweep has more than 10 million rows"),
    (lambda: morvane.mode_sweep(1e7, 1.34, 2.6, 3.95, 0.05), ValueError, r"more than 10 million rows"),
    (lambda: morvane.conductor_loss(0.9, 0.4, 10, roughness=None), TypeError,
     r"^roughness must be a number or a name, not NoneType$"),
    (lambda: morvane.pick(8.2, 12.4, step=1j), TypeError, r"^step must be a number or None, not complex$"),
    (lambda: morvane.impedance_sweep(0.9, 0.4, 8.2, 12.4, 0.1, pressure="nan"), TypeError,
     r"^pressure must be a number or None, not str$"),
])
def test_what_the_computations_cannot_carry_is_refused(call, error, message):
    with pytest.raises(error, match=message):
        call()


def test_a_section_starting_in_cutoff_is_still_swept():
    table = morvane.section_sweep(0.9, 0.4, 12, 5, 12.4, 0.1)
    assert not table["propagates"][0] and table["propagates"][-1]
