local root = {
	endX = 193.00,
	endY = 10.00,
	endIdx = 2,
	fallingIdx = 2,
	frames = {
		{
			dir = "LEFT",
			state = 36,
			col = 1,
			posX = 168.62,
			posY = 4.70,
			scale = 1.00,
			rotation = -30.00
		},
		{
			dir = "LEFT",
			state = 36,
			col = 1,
			posX = 193.00,
			posY = 10.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "LEFT",
			state = 36,
			col = 1,
			posX = 193.00,
			posY = 10.00,
			scale = 1.00,
			rotation = 0.00
		}
	}
}
return root