91N+0 0+181E 45Â°30'N+2°W
xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx+1 5555555555555555555555555555555555555555555555555555555555555555555555555555555+2:30
-1
{never closed 51N+1W -1
