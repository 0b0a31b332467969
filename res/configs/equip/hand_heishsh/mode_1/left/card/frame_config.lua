local root = {
	endX = 182.00,
	endY = -5.00,
	endIdx = 2,
	fallingIdx = 2,
	frames = {
		{
			dir = "LEFT",
			state = 36,
			col = 1,
			posX = 159.00,
			posY = -10.00,
			scale = 1.00,
			rotation = -30.00
		},
		{
			dir = "LEFT",
			state = 36,
			col = 1,
			posX = 182.00,
			posY = -5.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "LEFT",
			state = 36,
			col = 1,
			posX = 182.00,
			posY = -5.00,
			scale = 1.00,
			rotation = 0.00
		}
	}
}
return root