// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
// The figures of a run and the table that prints them.
#pragma once

#include <QString>

#include <algorithm>

#include <memory>
#include <vector>

namespace bench {

struct Samples
{
    std::vector<double> values;

    [[nodiscard]] double quantile(double q) const
    {
        std::vector<double> sorted = values;
        std::sort(sorted.begin(), sorted.end());
        const double position = q * double(sorted.size() - 1);
        const auto below = std::size_t(position);
        const std::size_t above = std::min(below + 1, sorted.size() - 1);
        return sorted[below] + (sorted[above] - sorted[below]) * (position - double(below));
    }
    [[nodiscard]] double median() const
    {
        return quantile(0.5);
    }
};

struct Figure
{
    QString name;
    QString unit;
    Samples samples;
    Samples paints;
    Samples renders;
    // The pixels that the sample painted, each counted once: in all, and
    // in list views.
    Samples pixels;
    Samples list_pixels;
    // Millions of instructions per sample (callgrind), where counted.
    Samples instructions;
    QString ratio;
};

class Table
{
public:
    Figure &add(const QString &name, const QString &unit)
    {
        figures.push_back(std::make_unique<Figure>(Figure{name, unit, {}, {}, {}, {}, {}, {}, {}}));
        return *figures.back();
    }

    [[nodiscard]] Figure *find(const QString &name) const
    {
        for (const auto &figure : figures) {
            if (figure->name == name)
                return figure.get();
        }
        return nullptr;
    }

    void print() const;

private:
    std::vector<std::unique_ptr<Figure>> figures;
};

// "1.23x against", or nothing without a floor.
QString ratio_text(double value, double floor, const QString &against);

} // namespace bench
