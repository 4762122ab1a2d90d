// The display tester's surface at 1920 x 1080: the panel looks and every still picture, each
// rendered into a kept buffer as the surface widget does on a change.

#include <benchmark/benchmark.h>

#include "platform/widgets/FillSurface.h"
#include "tester/TesterPictures.h"

namespace {

constexpr int kWidth = 1920, kHeight = 1080;

void Render(benchmark::State& state, const widgets::FillSettings& settings, int height) {
    widgets::Picture picture;
    for (auto _ : state) {
        widgets::RenderFill(settings, kWidth, height, 0, 0, picture);
        benchmark::DoNotOptimize(picture.pixels.data());
    }
    state.SetItemsProcessed(state.iterations() * kWidth * height);
}

void BM_PanelLookCreation(benchmark::State& state) {
    widgets::FillSettings s;
    tester::ApplyCreationLook(s);
    Render(state, s, kHeight - 139);  // the surface above the panel
}
BENCHMARK(BM_PanelLookCreation)->Unit(benchmark::kMillisecond);

void BM_PanelLookAfterReturn(benchmark::State& state) {
    widgets::FillSettings s;
    tester::ApplyCreationLook(s);
    tester::ApplyReturnLook(s);
    Render(state, s, kHeight - 139);
}
BENCHMARK(BM_PanelLookAfterReturn)->Unit(benchmark::kMillisecond);

void BM_StillPicture(benchmark::State& state) {
    widgets::FillSettings s;
    tester::ApplyStillPicture(s, static_cast<tester::StillPicture>(state.range(0)));
    Render(state, s, kHeight);
}
BENCHMARK(BM_StillPicture)
    ->DenseRange(0, tester::kStillPictureCount - 1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
