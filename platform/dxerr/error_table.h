// The one table of error codes the platform can return: symbolic name and description.
#pragma once

#include <d3d9.h>
#include <d3dx9core.h>
#include <winerror.h>

// X(code, name, description)
#define DXERR_ERROR_TABLE(X)                                                                          \
  X(S_OK, "S_OK", "The operation succeeded.")                                                          \
  X(S_FALSE, "S_FALSE", "The operation succeeded with a false result.")                                \
  X(E_FAIL, "E_FAIL", "An undetermined error occurred.")                                               \
  X(E_INVALIDARG, "E_INVALIDARG", "An invalid parameter was passed.")                                 \
  X(E_OUTOFMEMORY, "E_OUTOFMEMORY", "Not enough memory to complete the call.")                        \
  X(E_NOTIMPL, "E_NOTIMPL", "The function is not implemented.")                                       \
  X(E_NOINTERFACE, "E_NOINTERFACE", "The interface is not supported.")                                \
  X(E_POINTER, "E_POINTER", "An invalid pointer was passed.")                                         \
  X(E_UNEXPECTED, "E_UNEXPECTED", "An unexpected error occurred.")                                    \
  X(E_HANDLE, "E_HANDLE", "An invalid handle was passed.")                                            \
  X(E_ABORT, "E_ABORT", "The operation was aborted.")                                                 \
  X(E_ACCESSDENIED, "E_ACCESSDENIED", "Access is denied.")                                            \
  X(E_PENDING, "E_PENDING", "The data is not yet available.")                                         \
  X(HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND), "ERROR_FILE_NOT_FOUND", "The system cannot find the file specified.") \
  X(HRESULT_FROM_WIN32(ERROR_PATH_NOT_FOUND), "ERROR_PATH_NOT_FOUND", "The system cannot find the path specified.") \
  X(HRESULT_FROM_WIN32(ERROR_INVALID_DATA), "ERROR_INVALID_DATA", "The data is invalid.")             \
  X(HRESULT_FROM_WIN32(ERROR_MOD_NOT_FOUND), "ERROR_MOD_NOT_FOUND", "The specified module could not be found.") \
  X(HRESULT_FROM_WIN32(ERROR_RESOURCE_NAME_NOT_FOUND), "ERROR_RESOURCE_NAME_NOT_FOUND",                 \
    "The specified resource name cannot be found.")                                                    \
  X(D3DERR_WRONGTEXTUREFORMAT, "D3DERR_WRONGTEXTUREFORMAT", "The texture format is wrong for this operation.") \
  X(D3DERR_UNSUPPORTEDCOLOROPERATION, "D3DERR_UNSUPPORTEDCOLOROPERATION", "The colour operation is not supported.") \
  X(D3DERR_UNSUPPORTEDCOLORARG, "D3DERR_UNSUPPORTEDCOLORARG", "The colour argument is not supported.") \
  X(D3DERR_UNSUPPORTEDALPHAOPERATION, "D3DERR_UNSUPPORTEDALPHAOPERATION", "The alpha operation is not supported.") \
  X(D3DERR_UNSUPPORTEDALPHAARG, "D3DERR_UNSUPPORTEDALPHAARG", "The alpha argument is not supported.") \
  X(D3DERR_TOOMANYOPERATIONS, "D3DERR_TOOMANYOPERATIONS", "Too many texture operations.")             \
  X(D3DERR_CONFLICTINGTEXTUREFILTER, "D3DERR_CONFLICTINGTEXTUREFILTER", "The texture filters conflict.") \
  X(D3DERR_UNSUPPORTEDFACTORVALUE, "D3DERR_UNSUPPORTEDFACTORVALUE", "The texture factor value is not supported.") \
  X(D3DERR_CONFLICTINGRENDERSTATE, "D3DERR_CONFLICTINGRENDERSTATE", "The render states conflict.")    \
  X(D3DERR_UNSUPPORTEDTEXTUREFILTER, "D3DERR_UNSUPPORTEDTEXTUREFILTER", "The texture filter is not supported.") \
  X(D3DERR_CONFLICTINGTEXTUREPALETTE, "D3DERR_CONFLICTINGTEXTUREPALETTE", "The texture palettes conflict.") \
  X(D3DERR_DRIVERINTERNALERROR, "D3DERR_DRIVERINTERNALERROR", "The driver reported an internal error.") \
  X(D3DERR_NOTFOUND, "D3DERR_NOTFOUND", "The requested item was not found.")                          \
  X(D3DERR_MOREDATA, "D3DERR_MOREDATA", "There is more data than the buffer can hold.")               \
  X(D3DERR_DEVICELOST, "D3DERR_DEVICELOST", "The device is lost and cannot be reset yet.")            \
  X(D3DERR_DEVICENOTRESET, "D3DERR_DEVICENOTRESET", "The device is lost and can be reset.")           \
  X(D3DERR_NOTAVAILABLE, "D3DERR_NOTAVAILABLE", "The queried technique is not available.")            \
  X(D3DERR_OUTOFVIDEOMEMORY, "D3DERR_OUTOFVIDEOMEMORY", "Not enough display memory.")                 \
  X(D3DERR_INVALIDDEVICE, "D3DERR_INVALIDDEVICE", "The device type is not valid.")                    \
  X(D3DERR_INVALIDCALL, "D3DERR_INVALIDCALL", "The method call is invalid.")                          \
  X(D3DERR_DRIVERINVALIDCALL, "D3DERR_DRIVERINVALIDCALL", "The driver refused the call.")             \
  X(D3DERR_WASSTILLDRAWING, "D3DERR_WASSTILLDRAWING", "The device was still drawing.")                \
  X(D3DOK_NOAUTOGEN, "D3DOK_NOAUTOGEN", "Mipmaps cannot be generated automatically for this format.") \
  X(D3DXERR_CANNOTMODIFYINDEXBUFFER, "D3DXERR_CANNOTMODIFYINDEXBUFFER", "The index buffer cannot be modified.") \
  X(D3DXERR_INVALIDMESH, "D3DXERR_INVALIDMESH", "The mesh is invalid.")                               \
  X(D3DXERR_CANNOTATTRSORT, "D3DXERR_CANNOTATTRSORT", "Attribute sort is not supported.")             \
  X(D3DXERR_SKINNINGNOTSUPPORTED, "D3DXERR_SKINNINGNOTSUPPORTED", "Skinning is not supported.")       \
  X(D3DXERR_TOOMANYINFLUENCES, "D3DXERR_TOOMANYINFLUENCES", "Too many influences.")                   \
  X(D3DXERR_INVALIDDATA, "D3DXERR_INVALIDDATA", "The data is invalid.")                               \
  X(D3DXERR_LOADEDMESHASNODATA, "D3DXERR_LOADEDMESHASNODATA", "The mesh has no data.")                \
  X(D3DXERR_DUPLICATENAMEDFRAGMENT, "D3DXERR_DUPLICATENAMEDFRAGMENT", "A fragment with that name already exists.") \
  X(D3DXERR_CANNOTREMOVELASTITEM, "D3DXERR_CANNOTREMOVELASTITEM", "The last item cannot be deleted.")
