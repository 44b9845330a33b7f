#pragma once
// The company's boss. For now only his reading of the money: how far it has
// gone below zero, which picks his grunt after an over-budget placement.
namespace zozizav {

class Boss {
public:
    /// (budget + quick-completion bonus) / -400 from the game record, at most 1: 0 or below
    /// while the money is 0 or more, 1 from 400 below zero down. Reads only the record.
    [[nodiscard]] static double getThreatPercent();
};

} // namespace zozizav
