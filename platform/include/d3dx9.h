// D3DX9: the utility library, all of it.
#pragma once

#include <d3d9.h>
#include <d3dx9core.h>
#include <d3dx9math.h>
#include <d3dx9tex.h>
#include <d3dx9shader.h>
#include <d3dx9effect.h>
