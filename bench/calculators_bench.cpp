// The four calculators' own work on the start-up inputs, without windows or files.
#include <benchmark/benchmark.h>

#include <string>

#include "calc/ceiling.h"
#include "calc/grid_ceiling.h"
#include "calc/room.h"
#include "calc/wall.h"

namespace kvarvin {
namespace {

const std::string kTime = "17.03.2023 14:05:09";

void CalculateCeilingBench(benchmark::State& state) {
    const MeasurementInputs inputs = startupMeasurementInputs();
    const ProgramSettings settings;
    for (auto _ : state) {
        CeilingOutcome outcome = CalculateCeiling(inputs, settings, nullptr, kTime);
        benchmark::DoNotOptimize(outcome);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(CalculateCeilingBench);

void CalculateRoomBench(benchmark::State& state) {
    const MeasurementInputs start = startupMeasurementInputs();
    const ProgramSettings settings;
    for (auto _ : state) {
        // The room writes the profile spacing back; each run starts from the same inputs.
        MeasurementInputs inputs = start;
        RoomOutcome outcome = CalculateRoom(inputs, settings, kTime);
        benchmark::DoNotOptimize(outcome);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(CalculateRoomBench);

void CalculateWallBench(benchmark::State& state) {
    const MeasurementInputs start = startupMeasurementInputs();
    const ProgramSettings settings;
    for (auto _ : state) {
        // The wall writes the crab option back; each run starts from the same inputs.
        MeasurementInputs inputs = start;
        WallOutcome outcome = CalculateWall(inputs, settings, false, kTime);
        benchmark::DoNotOptimize(outcome);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(CalculateWallBench);

void CalculateGridCeilingBench(benchmark::State& state) {
    const MeasurementInputs inputs = startupMeasurementInputs();
    const ProgramSettings settings;
    for (auto _ : state) {
        GridCeilingOutcome outcome = CalculateGridCeiling(inputs, settings, nullptr, kTime);
        benchmark::DoNotOptimize(outcome);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(CalculateGridCeilingBench);

}  // namespace
}  // namespace kvarvin
