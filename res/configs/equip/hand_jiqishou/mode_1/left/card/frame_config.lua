local root = {
	endX = 179.00,
	endY = -2.00,
	endIdx = 2,
	fallingIdx = 2,
	frames = {
		{
			dir = "LEFT",
			state = 36,
			col = 1,
			posX = 151.86,
			posY = -7.90,
			scale = 1.00,
			rotation = -30.00
		},
		{
			dir = "LEFT",
			state = 36,
			col = 1,
			posX = 179.00,
			posY = -2.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "LEFT",
			state = 36,
			col = 1,
			posX = 179.00,
			posY = -2.00,
			scale = 1.00,
			rotation = 0.00
		}
	}
}
return root