Array NOSUCH has not been declared. Please use DIM to declare the size of this array before using it!
A string constant cannot be passed to the parameter N of SHOW, which is not an array. Correct syntax: SHOW(N)
The array BUF() cannot be passed to the parameter N of SHOW, which is not an array. Correct syntax: SHOW(N)
