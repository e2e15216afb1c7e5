Incorrect number of parameters:  call INIT(). Correct syntax: INIT
Incorrect number of parameters:  call SETUP(). Correct syntax: SETUP(A)
