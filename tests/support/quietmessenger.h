// Benchmarks run unattended: questions are answered Yes without a word, as a benchmark that
// asks one (the editor's New) means to. A message or the end of the program is nothing a
// benchmark expects, so it is said on stderr, and the end stops the benchmark: its figures
// would not be the program's.
#pragma once

#include "messenger.h"

#include <cstdio>
#include <cstdlib>

class quietmessenger final : public messenger {
public:
    quietmessenger() : messenger(QStringLiteral("ZARPO")) {}

protected:
    yesno question(const QString&, const QString&) override { return yesno::yes; }
    void message(const QString& text, const QString&) override {
        std::fprintf(stderr, "the benchmark was told: %s\n", qPrintable(text));
    }
    void end(int status) override {
        std::fprintf(stderr, "the program would end here, with status %d\n", status);
        std::exit(EXIT_FAILURE);
    }
};
