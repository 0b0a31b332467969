local root = {
	endX = -236.00,
	endY = -127.00,
	endIdx = 7,
	fallingIdx = 3,
	frames = {
		{
			dir = "RIGHT",
			state = 49,
			col = 4,
			posX = -196.14,
			posY = -107.87,
			scale = 1.00,
			rotation = 20.00
		},
		{
			dir = "RIGHT",
			state = 52,
			col = 1,
			posX = -202.79,
			posY = -111.06,
			scale = 1.00,
			rotation = 20.00
		},
		{
			dir = "RIGHT",
			state = 52,
			col = 1,
			posX = -209.43,
			posY = -114.25,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "RIGHT",
			state = 52,
			col = 1,
			posX = -216.07,
			posY = -117.43,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "RIGHT",
			state = 52,
			col = 1,
			posX = -222.71,
			posY = -120.62,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "RIGHT",
			state = 52,
			col = 1,
			posX = -229.36,
			posY = -123.81,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "RIGHT",
			state = 52,
			col = 1,
			posX = -236.00,
			posY = -127.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "RIGHT",
			state = 52,
			col = 1,
			posX = -236.00,
			posY = -127.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "RIGHT",
			state = 52,
			col = 1,
			posX = -236.00,
			posY = -127.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "RIGHT",
			state = 52,
			col = 1,
			posX = -236.00,
			posY = -127.00,
			scale = 1.00,
			rotation = 0.00
		}
	}
}
return root