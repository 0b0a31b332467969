local root = {
	plistName = "xianxi/jz_ql_xianxi_right_2.plist",
	frames = {
		{
			frameName = "jz_ql_xianxi_right_2_01.png",
			posX = -20.50,
			posY = -22.50,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "jz_ql_xianxi_right_2_02.png",
			posX = -20.50,
			posY = -22.50,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "jz_ql_xianxi_right_2_03.png",
			posX = -20.50,
			posY = -22.50,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "jz_ql_xianxi_right_2_04.png",
			posX = -20.50,
			posY = -22.50,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "jz_ql_xianxi_right_2_05.png",
			posX = -20.50,
			posY = -22.50,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "jz_ql_xianxi_right_2_06.png",
			posX = 1.31,
			posY = -15.15,
			scale = 1.07,
			rotation = 10.00
		},
		{
			frameName = "jz_ql_xianxi_right_2_07.png",
			posX = 23.12,
			posY = -7.80,
			scale = 1.09,
			rotation = 10.00
		},
		{
			frameName = "jz_ql_xianxi_right_2_08.png",
			posX = 44.93,
			posY = -0.45,
			scale = 1.11,
			rotation = 10.00
		},
		{
			frameName = "jz_ql_xianxi_right_2_09.png",
			posX = 66.74,
			posY = 6.90,
			scale = 1.13,
			rotation = 10.00
		},
		{
			frameName = "jz_ql_xianxi_right_2_10.png",
			posX = -20.50,
			posY = -22.50,
			scale = 1.05,
			rotation = 0.00
		}
	}
}
return root