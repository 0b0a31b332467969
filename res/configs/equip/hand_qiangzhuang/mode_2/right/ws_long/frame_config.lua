local root = {
	plistName = "xianxi/ws_long_xianxi_right_2.plist",
	frames = {
		{
			frameName = "ws_long_xianxi_right_2_01.png",
			posX = 181.00,
			posY = 9.00,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "ws_long_xianxi_right_2_02.png",
			posX = 181.00,
			posY = 9.00,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "ws_long_xianxi_right_2_03.png",
			posX = 181.00,
			posY = 9.00,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "ws_long_xianxi_right_2_04.png",
			posX = 181.00,
			posY = 9.00,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "ws_long_xianxi_right_2_05.png",
			posX = 181.00,
			posY = 9.00,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "ws_long_xianxi_right_2_06.png",
			posX = 202.79,
			posY = 15.75,
			scale = 0.90,
			rotation = -8.00
		},
		{
			frameName = "ws_long_xianxi_right_2_07.png",
			posX = 224.58,
			posY = 22.50,
			scale = 0.92,
			rotation = -8.00
		},
		{
			frameName = "ws_long_xianxi_right_2_08.png",
			posX = 246.37,
			posY = 29.25,
			scale = 0.93,
			rotation = -8.00
		},
		{
			frameName = "ws_long_xianxi_right_2_09.png",
			posX = 268.16,
			posY = 36.00,
			scale = 0.95,
			rotation = -8.00
		},
		{
			frameName = "ws_long_xianxi_right_2_10.png",
			posX = 181.00,
			posY = 9.00,
			scale = 0.88,
			rotation = 0.00
		}
	}
}
return root