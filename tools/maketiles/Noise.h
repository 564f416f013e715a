// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

namespace kalvera {

// Deterministic noise: the same arguments give the same value on every run, so the
// generated pictures are reproducible.

// A well-mixed 32-bit hash of a lattice point and a salt that tells textures apart.
uint32_t Hash(int32_t x, int32_t y, uint32_t salt);

// Hash of a point as a value in 0 ... 1.
float HashUnit(int32_t x, int32_t y, uint32_t salt);

// Smooth value noise in 0 ... 1 over lattice cells of `cell` pixels, sampled at pixel centres.
// The pattern repeats every periodX by periodY pixels (both multiples of `cell`), which
// lets a texture join itself across its own edges.
float ValueNoise(int32_t x, int32_t y, int32_t cell, int32_t periodX, int32_t periodY,
                 uint32_t salt);

} // namespace kalvera
