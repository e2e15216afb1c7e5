DIMX AS WORD
dim x as word
