// Matrix files for the programs that score a genome (see matrixFile.h).
#include "matrixFile.h"

#include <cstdio>
#include <new>

#include "codage.h"
#include "proba.h"

std::unique_ptr<MarkovMatrix> LoadMatrixFile(const std::string& name, int ascii, std::string* error)
{
    std::unique_ptr<MarkovMatrix> mat(new (std::nothrow) MarkovMatrix());
    if (!mat) {
        *error = "not enough memory for the matrix";
        return nullptr;
    }
    // MatrixPathName returns a static buffer that the next call overwrites, so the path is copied
    // here and stays valid for the error messages below.
    const std::string path = MatrixPathName(name.c_str());
    FILE* stream = std::fopen(path.c_str(), ascii ? "r" : "rb");
    if (!stream) {
        *error = "cannot open the matrix " + path;
        return nullptr;
    }
    const int ok = ReadMatrix(mat.get(), ascii, stream);
    // The stream is closed before the read status is tested, so it is released whether or not the
    // read succeeded.
    std::fclose(stream);
    if (!ok) {
        *error = "cannot read the matrix " + path;
        return nullptr;
    }
    // Only a fully read matrix reaches ProbaCond; on every earlier return the unique_ptr frees the
    // partly filled matrix.
    ProbaCond(mat.get());
    return mat;
}
