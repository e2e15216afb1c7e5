' A define inside an #IFDEF block applies only when the block stays: each chip gets its
' own VALUE, the defines of a block that is removed do not exist (EXTRA stays a
' variable, FEATURE switches nothing on), a define of a kept block can keep another
' block (FEATURE2, then LEVEL), and the first definition still wins (SPEED). The blocks
' inside a SUB decide its defines in the same way (INSUB), and so does a block on the
' value of a define of the program (MODE 2 gives OUTV 7).
'@chips 16F84 16F628A 16F877A
'@on 16F84: expect X = 2
'@on 16F628A: expect X = 3
'@on 16F877A: expect X = 4
'@expect EXTRA = 1
'@expect FEAT = 0
'@expect FEAT2 = 1
'@expect LV = 5
'@expect SPD = 10
'@expect SUBV = 6
'@expect OV = 7
'@cycles 20000
#chip 16F84, 4
#define SPEED 10
#IFDEF CHIPNAME 12F675
#define VALUE 1
#ENDIF
#IFDEF CHIPNAME 16F84
#define VALUE 2
#ENDIF
#IFDEF CHIPNAME 16F628A
#define VALUE 3
#ENDIF
#IFDEF CHIPNAME 16F877A
#define VALUE 4
#define SPEED 20
#ENDIF
#IFDEF NOTDEFINED
#define EXTRA 9
#define FEATURE
#ENDIF
#IFDEF CHIPNAME 16F84, 16F628A, 16F877A
#define FEATURE2
#ENDIF
#define MODE 2
#IFDEF MODE 3
#define OUTV 8
#ENDIF
#IFDEF MODE 2
#define OUTV 7
#ENDIF
X = VALUE
OV = OUTV
EXTRA = 1
FEAT = 0
FEAT2 = 0
#IFDEF FEATURE
FEAT = 1
#ENDIF
#IFDEF FEATURE2
FEAT2 = 1
#define LEVEL 5
#ENDIF
LV = LEVEL
SPD = SPEED
SHOW
SUB SHOW
#IFDEF CHIPNAME 12F675
#define INSUB 1
#ENDIF
#IFDEF CHIPNAME 16F84, 16F628A, 16F877A
#define INSUB 6
#ENDIF
  SUBV = INSUB
END SUB
