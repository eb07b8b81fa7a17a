// The render, texture-stage and sampler states the font draws with, set on the device in table
// order after binding the atlas to stage 0 (recorded into the font's state blocks).
#pragma once

#include <windows.h>
#include <d3d9.h>

void SetFontStates(IDirect3DDevice9* device, IDirect3DTexture9* atlas, bool depthTest);
