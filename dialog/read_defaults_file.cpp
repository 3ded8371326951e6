// SPDX-License-Identifier: MIT
// The defaults file, read once at the first pass: sixteen records in a fixed
// order, each checked as soon as it is read. The first faulty or missing
// record ends the run with a message naming it.
#include "core/wgstate.h"
#include "dialog/entry.h"

namespace {

constexpr text::Layout faulty_entry = text::layout<
    R"L((6X,'Error exists in RECTANGULAR WAVEGUIDE default value data',/,6X,'file (MorvaneDEMO.DEF). Fix entry for variable ',A11))L">;
constexpr text::Layout missing_entry = text::layout<
    R"L((6X,'End-of-file in RECTANGULAR WAVEGUIDE default value data',/,6X,'file (MorvaneDEMO.DEF). Entry missing for variable ',A11))L">;

class DefaultsReader {
public:
    // False once a record has failed; every later call then does nothing.
    bool ok() const { return failure_ == nullptr; }

    void skip(const char* label) {
        if (!ok()) return;
        var_.assign(label);
        settle(text::read(text::defaults_unit, text::name_layout));
    }

    // Reads a number into `field` and `kept`; `accepted` is the record's check.
    template <typename Check>
    void number(const char* label, float& field, float& kept, Check accepted) {
        if (!ok()) return;
        var_.assign(label);
        if (!settle(text::read(text::defaults_unit, text::number_layout, field))) return;
        kept = field;
        if (!accepted(field)) failure_ = &faulty_entry;
    }

    void name(const char* label, text::FixedText<20>& field) {
        if (!ok()) return;
        var_.assign(label);
        if (settle(text::read(text::defaults_unit, text::name_layout, field)) && field.is_blank())
            failure_ = &faulty_entry;
    }

    void fail_here() { failure_ = &faulty_entry; }

    void report_failure() const { text::write(text::screen, *failure_, {var_}); }

private:
    bool settle(text::ReadResult result) {
        if (result == text::ReadResult::bad_value) failure_ = &faulty_entry;
        if (result == text::ReadResult::end_of_input) failure_ = &missing_entry;
        return ok();
    }

    text::FixedText<20> var_{};
    const text::Layout* failure_ = nullptr;
};

}  // namespace

bool read_defaults_file() {
    auto& s = wgstate;
    text::open_unit(text::defaults_unit, "MorvaneDEMO.DEF", text::OpenStatus::old);
    const auto positive = [](float v) { return v > 0.0f; };
    const auto not_negative = [](float v) { return v >= 0.0f; };
    float fmax = 0, zmax = 0;
    DefaultsReader r;
    r.skip("1st line.");
    r.number("A.", s.blk2.a, s.blk5.adef, positive);
    r.number("B.", s.blk2.b, s.blk5.bdef, positive);
    r.number("F.", s.blk2.fdef, s.blk5.fdefdef, positive);
    r.number("Fmax.", fmax, s.blk6.fmaxdef, positive);
    r.number("Fmin.", s.blk2.fmin, s.blk6.fmindef, [&](float v) { return v > 0.0f && v <= fmax; });
    r.number("Fstep.", s.blk2.fstep, s.blk6.fstepdef, positive);
    if (r.ok()) {
        s.blk2.iab = 1;
        s.blk1.syn.assign("Height");
        s.blk1.synab.assign("B ");
    }
    float iz = float(s.blk3.iz);
    r.number("IZ.", iz, iz, [](float) { return true; });
    if (r.ok()) {
        // Rounded first; then tested against 1 and against 3.
        s.blk3.iz = s.blk6.izdef = text::nearest_integer(iz);
        if (s.blk3.iz < 1 || s.blk3.iz > 3) r.fail_here();
    }
    if (r.ok()) s.blk3.l = 0;
    r.number("RES.", s.blk4.res1, s.blk5.res1def, not_negative);
    r.number("S.", s.blk4.s, s.blk5.sdef, not_negative);
    r.number("SR.", s.blk4.sr1, s.blk5.sr1def, not_negative);
    r.number("Zmax.", zmax, s.blk6.zmaxdef, positive);
    r.number("Zmin.", s.blk4.zmin, s.blk6.zmindef, [&](float v) { return v > 0.0f && v <= zmax; });
    r.number("Zo.", s.blk4.zo, s.blk6.zodef, positive);
    r.number("Zstep.", s.blk4.zstep, s.blk6.zstepdef, positive);
    r.name("FN.", s.blk1.fn);
    if (r.ok()) return true;
    s.blk3.isel = -1;
    r.report_failure();
    return false;
}
